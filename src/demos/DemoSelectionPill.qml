import QtQuick
import Parlavent

// The selection pill as the demos show it: Translate and the speaker, doing nothing.
Rectangle {
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    color: Colors.panelBackground
    border.width: 1
    border.color: Colors.overlayBorder
    antialiasing: true
    Row {
        id: row
        x: 8
        y: 5
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "parlavent.mark"
            size: 13
            color: Colors.overlayText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Translate")
            textFormat: Text.PlainText
            font: Typography.font(11.5, Font.Medium)
            color: Colors.textPrimary
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "speaker.wave.2"
            size: 12
            color: Colors.textSecondary
        }
    }
}
