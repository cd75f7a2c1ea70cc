import QtQuick
import Parlavent

// The card of one clicked underline as the auto-check demo shows it: the fix, Accept, and the
// source that checks.
Rectangle {
    id: card
    property string original
    property string replacement
    property string appName
    property string source

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 24
    radius: 10
    color: Colors.panelBackground
    border.width: 1
    border.color: Colors.overlayBorder
    antialiasing: true
    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        Text {
            text: card.appName + " \u00B7 " + card.source
            textFormat: Text.PlainText
            font: Typography.font(10.5)
            color: Colors.textTertiary
        }
        Row {
            spacing: 6
            Text {
                text: card.original
                textFormat: Text.PlainText
                font.strikeout: true
                font.family: Typography.font(13).family
                font.pixelSize: 13
                color: Colors.removedText
            }
            Text {
                text: card.replacement
                textFormat: Text.PlainText
                font: Typography.font(13, Font.DemiBold)
                color: Colors.teal
            }
        }
        ReviewButtonStyle {
            objectName: "demoMarkAccept"
            text: qsTr("Accept")
            isProminent: true
            size: "card"
        }
    }
}
