import QtQuick
import Parlavent

// The line between two segments of a pill.
Rectangle {
    width: 1
    height: parent ? parent.height - 2 : 0
    y: 1
    color: Colors.overlayBorder
    Accessible.ignored: true
}
