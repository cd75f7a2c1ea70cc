import QtQuick
import Parlavent

// What the tray's panel window holds: the panel fill with the tray's rounded corners, and the
// tray view on it.
Rectangle {
    id: panel
    property QtObject tray

    implicitWidth: trayView.implicitWidth
    implicitHeight: trayView.implicitHeight
    radius: 18
    color: Colors.panelBackground
    antialiasing: true

    TrayView {
        id: trayView
        width: panel.width
        tray: panel.tray
    }
}
