import QtQuick
import Parlavent

// A control's tooltip, shown under it after the pointer rests on it for a moment. Drawn in the
// panel itself: light to load, and the panel is where the pointer is.
Rectangle {
    id: tip
    property string text

    objectName: "trayTooltip"
    y: parent ? parent.height + 4 : 0
    x: parent ? (parent.width - width) / 2 : 0
    z: 2000
    width: tipText.implicitWidth + 12
    height: tipText.implicitHeight + 6
    radius: 4
    color: Colors.panelBackground
    border.width: 0.5
    border.color: Colors.overlayBorder
    opacity: 0
    Accessible.ignored: true

    Text {
        id: tipText
        anchors.centerIn: parent
        text: tip.text
        font: Typography.font(11)
        color: Colors.textPrimary
    }
    Timer {
        interval: 600
        running: true
        onTriggered: tip.opacity = 1
    }
}
