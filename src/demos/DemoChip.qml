import QtQuick
import Parlavent

// A language chip of the demo translate and reading pictures: an optional caption, the language
// and a chevron on a filled rounded chip.
Item {
    id: chip
    property string label
    property string value
    implicitWidth: content.implicitWidth + 15
    implicitHeight: content.implicitHeight + 6
    Rectangle {
        anchors.fill: parent
        radius: 5
        color: Colors.controlFill
        border.width: 1
        border.color: Colors.controlBorder
    }
    Row {
        id: content
        x: 8
        y: 3
        spacing: 5
        Text {
            visible: chip.label.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            textFormat: Text.PlainText
            font: Typography.font(10.5, Font.Medium)
            color: Colors.textTertiary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.value
            textFormat: Text.PlainText
            font: Typography.font(11.5, Font.Medium)
            color: Colors.textPrimary
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: 8
            weight: Font.Bold
            color: Colors.textTertiary
        }
    }
}
