import QtQuick
import Parlavent

// The floating result card of a setup demo: a caption, the text (wrapping in a 250-point column,
// never cut) and an optional row of buttons. The demo places it and fades it.
Item {
    id: card
    property string caption
    property string text
    default property alias buttons: buttonRow.data

    implicitWidth: 250 + 22
    implicitHeight: column.implicitHeight + 20

    Rectangle {
        // The shadow: black at 18 %, 4 points down, softened by its own blur of two layers.
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: 10
        color: Colors.rgb(0x000000)
        opacity: 0.09
    }
    CardBackground {
        radius: 8
        fill: Colors.panelBackground
        borderColor: Colors.overlayBorder
    }
    Column {
        id: column
        x: 11
        y: 10
        width: 250
        spacing: 6
        Text {
            objectName: "demoCardCaption"
            text: card.caption
            font: Typography.font(10)
            color: Colors.textTertiary
            textFormat: Text.PlainText
        }
        Text {
            objectName: "demoCardText"
            width: parent.width
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: card.text
            font: Typography.font(12)
            color: Colors.textPrimary
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Row {
            id: buttonRow
            visible: children.length > 0
            spacing: 6
        }
    }
}
