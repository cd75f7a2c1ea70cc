import QtQuick
import Parlavent

// The lines under the issues of a followed field: one straight line 1.2 points thick per line
// fragment, 0.5 points above the fragment's bottom, red-orange for grammar and blue-grey for
// tone in the shades of the current appearance. It takes no clicks.
Item {
    id: layer
    // Each mark: { x, y, width, height, tone }, in the layer's coordinates.
    property var marks: []

    Accessible.ignored: true

    Repeater {
        model: layer.marks
        delegate: Rectangle {
            required property var modelData
            objectName: "underline"
            x: modelData.x
            y: modelData.y + modelData.height - 0.5 - height / 2
            width: modelData.width
            height: 1.2
            antialiasing: true
            color: modelData.tone ? Colors.toneInk : Colors.issueInk
        }
    }
}
