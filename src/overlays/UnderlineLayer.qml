import QtQuick
import Parlavent

// The lines under the issues of a followed field: one straight line per line fragment (the
// controller places it: 1.2 points thick, 0.5 points above the fragment's bottom), red-orange for
// grammar and blue-grey for tone in the shades of the current appearance. It takes no clicks.
Item {
    id: layer
    // Each mark's line: { x, y, width, height, tone }, in the layer's coordinates.
    property var marks: []

    Accessible.ignored: true

    Repeater {
        model: layer.marks
        delegate: Rectangle {
            required property var modelData
            objectName: "underline"
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            antialiasing: true
            color: modelData.tone ? Colors.toneInk : Colors.issueInk
        }
    }
}
