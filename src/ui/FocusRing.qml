import QtQuick
import Parlavent

// The keyboard focus ring of the kit's controls: an accent outline 3 points outside its parent
// while the parent holds the keyboard focus. The controls take the focus from the keyboard only
// (Tab, Shift+Tab, or a window's first focus), never from a click, so the ring marks keyboard use.
// Place it as the last child of a control; it takes no clicks. A card over another app never has
// the focus: its keys set `shown` for the button they reach.
Rectangle {
    property real cornerRadius: 6
    property bool shown: parent !== null && parent.activeFocus

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Colors.accent
    antialiasing: true
    visible: shown
    z: 1001
    Accessible.ignored: true
}
