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
    // A wider gap of the window's colour between the ring and its control, for a control filled
    // with the ring's own colour (a switch that is on), which the ring would otherwise only thicken.
    property bool separated: false

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: separated ? -4 : -3
    radius: cornerRadius - anchors.margins
    color: "transparent"
    border.width: 2
    border.color: Colors.accent
    antialiasing: true
    visible: shown
    z: 1001
    Accessible.ignored: true

    Rectangle {
        objectName: "focusRingSeparator"
        visible: parent.separated
        anchors.fill: parent
        anchors.margins: 2
        radius: parent.radius - 2
        color: "transparent"
        border.width: 2
        border.color: Colors.windowBackground
        antialiasing: true
    }
}
