import QtQuick
import Parlavent

// The hover wash behind a pill segment, rounded like the pill's capsule where the segment ends
// the pill.
Item {
    id: wash
    property bool roundLeft: false
    property bool roundRight: false

    Accessible.ignored: true
    Rectangle {
        x: wash.roundLeft ? 0 : -height
        width: parent.width + (wash.roundLeft ? 0 : height) + (wash.roundRight ? 0 : height)
        height: parent.height
        radius: height / 2
        color: Colors.hoverWash
    }
    clip: true
}
