import QtQuick
import QtQuick.Controls
import Parlavent

// The card of one underline: the focused fix alone, with the mark card's key hints, and a Close
// link under it.
Item {
    id: card
    property QtObject model
    property string speakingText: ""
    // Close is a Tab stop where the card sits in a window of ours (a demo); over another app the
    // card never takes the keys.
    property bool closeTakesFocus: false
    signal speakRow(int index)
    readonly property int focusedRow: model ? model.focusedRow : -1
    readonly property var row: focusedRow >= 0 && model ? model.rows[focusedRow] : null

    objectName: "inline.markCard"
    implicitWidth: 340 // 338 and the border
    implicitHeight: stack.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        antialiasing: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
    }
    Column {
        id: stack
        x: 10
        y: 10
        width: card.width - 20
        InlineIssueCard {
            visible: card.row !== null
            width: parent.width
            cardModel: card.model
            row: card.row !== null ? Object.assign({}, card.row, {focused: true}) : ({})
            keys: "mark"
            offersDictionary: false
            takesClicks: false
            isSpeaking: card.row !== null && card.speakingText.length > 0 && card.speakingText === card.row.newSentence
            onSpeak: card.speakRow(card.focusedRow)
        }
        Text {
            objectName: "markClose"
            leftPadding: 4
            rightPadding: 4
            topPadding: 7
            text: qsTr("Close")
            font: Typography.font(11)
            color: Colors.textTertiary
            Rectangle {
                visible: closeHover.hovered
                x: parent.leftPadding
                y: parent.height - 1
                width: parent.contentWidth
                height: 1
                color: parent.color
            }
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: card.model.close()
            activeFocusOnTab: card.closeTakesFocus
            Keys.onPressed: (event) => {
                if (KeyNames.pressesButton(event.key, event.modifiers)) {
                    event.accepted = true
                    card.model.close()
                }
            }
            HoverHandler { id: closeHover }
            TapHandler { onTapped: card.model.close() }
            ToolTip.text: KeyNames.keyHelp(qsTr("Close"), KeyNames.escape)
            ToolTip.visible: closeHover.hovered
            ToolTip.delay: 700
            FocusRing {
                cornerRadius: 3
            }
        }
    }
}
