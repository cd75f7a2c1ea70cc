import QtQuick
import Parlavent

// The keyboard focus ring of the kit's controls: an accent outline 3 points outside its parent
// while the parent holds the keyboard focus. The controls take the focus from the keyboard only
// (Tab, Shift+Tab, or a window's first focus), never from a click, so the ring marks keyboard use.
// Place it as the last child of a control; it takes no clicks.
Rectangle {
    property real cornerRadius: 6

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Colors.accent
    antialiasing: true
    visible: parent !== null && parent.activeFocus
    z: 1001
    Accessible.ignored: true
}
