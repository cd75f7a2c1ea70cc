import QtQuick
import Parlavent

// The inline badge while a check runs: the app's mark and three dots.
Rectangle {
    implicitWidth: content.implicitWidth + 18
    implicitHeight: content.implicitHeight + 12
    radius: 7
    color: Colors.panelBackground
    border.width: 1
    border.color: Colors.overlayBorder
    antialiasing: true
    Row {
        id: content
        x: 9
        y: 6
        spacing: 5
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "parlavent.mark"
            size: 13
            color: Colors.overlayText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u00B7\u00B7\u00B7"
            textFormat: Text.PlainText
            font: {
                const kerned = Typography.font(11)
                kerned.letterSpacing = 1
                return kerned
            }
            color: Colors.textSecondary
        }
    }
}
