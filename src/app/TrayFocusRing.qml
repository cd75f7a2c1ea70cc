import QtQuick
import Parlavent

// The tray's keyboard focus ring: a rounded outline 2 points outside the control, stroked inside
// its edge; it never takes clicks.
Rectangle {
    property real cornerRadius: 14
    property bool shown: false

    objectName: "trayFocusRing"
    anchors.fill: parent
    anchors.margins: -2
    radius: cornerRadius + 2
    color: "transparent"
    border.width: 2
    // The kit's ring colour: it stands out on the filled Sign In button too, light and dark.
    border.color: Colors.accent
    antialiasing: true
    opacity: shown ? 1 : 0
    Accessible.ignored: true
}
