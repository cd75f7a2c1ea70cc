import QtQuick
import Parlavent

// Takes the selection pill's place when the app neither shares its selection nor lets it be
// copied: it says so and offers Write, where the user pastes the text.
Rectangle {
    id: cardView
    // The SelectionPillCardModel.
    property QtObject card

    implicitWidth: 320
    implicitHeight: content.implicitHeight + 28
    radius: 10
    color: Colors.panelBackground
    border.width: 1
    border.color: Colors.separator

    Column {
        id: content
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12

        Row {
            width: parent.width
            spacing: 8
            SymbolIcon {
                y: 2
                name: "exclamationmark.circle"
                size: 12
                weight: Font.DemiBold
                color: Colors.warning
            }
            Column {
                width: parent.width - 20
                spacing: 3
                Text {
                    objectName: "cardTitle"
                    width: parent.width
                    text: cardView.card ? cardView.card.title : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(12.5, Font.DemiBold)
                    color: Colors.textPrimary
                }
                Text {
                    objectName: "cardMessage"
                    width: parent.width
                    text: cardView.card ? cardView.card.message : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                }
            }
        }
        ReviewButtonStyle {
            objectName: "cardOpenWrite"
            text: qsTr("Open Write")
            isProminent: true
            size: "card"
            onClicked: if (cardView.card) cardView.card.openWrite()
        }
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: card ? card.title + ". " + card.message : ""
}
