import QtQuick
import Parlavent

// The issues card that a click on the badge opens: every fix of the field as a row, the word just
// added to the dictionary in its place, Accept all under a rule, and the auto-check offer.
InlineCardFrame {
    id: card
    property QtObject model
    property string speakingText: ""
    signal speakRow(int index)

    objectName: "inline.issuesCard"
    title: model ? model.title : ""
    detail: model ? model.detail : ""
    cardWidth: 556
    isBeta: model ? model.beta : false
    namesArrows: true
    onCloseClicked: model.close()

    Column {
        width: card.cardWidth - 2

        Column {
            objectName: "issueRows"
            width: parent.width
            padding: 9
            spacing: 7
            readonly property var added: card.model ? card.model.addedLine : ({})
            readonly property bool hasAdded: added.word !== undefined

            // By count, so rows stay (with their hover and fades) while the model changes.
            Repeater {
                model: card.model ? card.model.rows.length : 0
                delegate: Column {
                    required property int index
                    readonly property var modelData: card.model.rows[index] || ({})
                    width: card.cardWidth - 2 - 18
                    spacing: 7
                    DictionaryAddedLine {
                        visible: parent.parent.hasAdded && parent.parent.added.index === modelData.index
                        width: parent.width
                        label: parent.parent.added.label || ""
                        undoLabel: parent.parent.added.undoLabel || ""
                        canUndo: parent.parent.added.canUndo === true
                        onUndo: card.model.undoAddedWord()
                    }
                    InlineIssueCard {
                        width: parent.width
                        cardModel: card.model
                        row: modelData
                        keys: "card"
                        isSpeaking: card.speakingText.length > 0 && card.speakingText === modelData.newSentence
                        onSpeak: card.speakRow(modelData.index)
                    }
                }
            }
            DictionaryAddedLine {
                visible: parent.hasAdded && parent.added.index >= (card.model ? card.model.rows.length : 0)
                width: card.cardWidth - 2 - 18
                label: parent.added.label || ""
                undoLabel: parent.added.undoLabel || ""
                canUndo: parent.added.canUndo === true
                onUndo: card.model.undoAddedWord()
            }
        }
        Loader {
            objectName: "acceptAllRow"
            active: card.model ? card.model.showsAcceptAll : false
            visible: active
            width: parent.width
            sourceComponent: FadeIn {
                width: card.cardWidth - 2
                implicitHeight: acceptAllColumn.implicitHeight
                Column {
                    id: acceptAllColumn
                    width: parent.width
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Colors.separator
                    }
                    Item {
                        width: parent.width
                        implicitHeight: acceptAllButton.implicitHeight + 18
                        ReviewButtonStyle {
                            id: acceptAllButton
                            objectName: "Accept all"
                            anchors.right: parent.right
                            anchors.rightMargin: 13
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.model.acceptAllTitle
                            size: "draft"
                            help: KeyNames.keyHelp(qsTr("Accept all"), card.model.acceptAllKey())
                            onClicked: card.model.acceptAll()
                        }
                    }
                }
            }
        }
        Loader {
            active: card.model ? card.model.autoCheckOfferName.length > 0 : false
            visible: active
            width: parent.width
            sourceComponent: AutoCheckStrip {
                width: card.cardWidth - 2
                offer: card.model.autoCheckOfferName
                hasFixes: true
                turnOnKey: card.model.turnOnAutoCheckKey()
                onTurnOn: card.model.turnOnAutoCheck()
                onNotNow: card.model.declineAutoCheck()
            }
        }
    }
}
