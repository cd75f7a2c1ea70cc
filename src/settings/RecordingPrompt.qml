import QtQuick
import Parlavent

// "Press the new keys…": stands in for the keycaps while a shortcut is being recorded.
Item {
    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 14
    Rectangle {
        anchors.fill: parent
        radius: 7
        color: Colors.fieldBackground
        antialiasing: true
        CardBorder {
            radius: 7
            borderColor: Colors.accent
        }
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: qsTr("Press the new keys\u2026")
        font: Typography.font(11.5)
        color: Colors.textPrimary
    }
}
