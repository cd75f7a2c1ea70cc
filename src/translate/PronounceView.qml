import QtQuick
import QtQuick.Controls
import Parlavent

// The Pronounce window's content: the language and word count, the words with their IPA and
// the Play and Slowly buttons on a card, the voice that reads them, and the footer. `actions`
// holds the window's actions (close, returnToText, openSettings); this view uses the first two.
// A focus scope whose Play button holds the keys on open.
FocusScope {
    id: view
    objectName: "pronounceView"
    property QtObject model
    property var actions
    readonly property bool oneWord: model.wordCount === 1

    implicitWidth: 600
    implicitHeight: stack.implicitHeight
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Pronounce")

    Keys.onEscapePressed: view.actions.close()
    Keys.onSpacePressed: if (view.model.hasVoice) view.model.play(false)

    function play(slowly) {
        if (view.model.hasVoice)
            view.model.play(slowly)
    }

    Column {
        id: stack
        width: view.width

        // The action window's title bar.
        Item {
            width: parent.width
            height: 36
            Text {
                objectName: "pronounceTitle"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Pronounce")
                font: Typography.font(13, Font.DemiBold)
                color: Colors.textPrimary
            }
            CloseButton {
                objectName: "pronounceClose"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                key: KeyNames.escape
                onClicked: view.actions.close()
            }
        }

        // Header: the language and the word count.
        Item {
            width: parent.width
            height: header.implicitHeight + 10
            Row {
                id: header
                x: 14
                y: 10
                spacing: 10
                Pill {
                    objectName: "pronounceLanguage"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.model.languageTitle
                    size: 10.5
                    weight: Font.DemiBold
                    foreground: Colors.keycapText
                    fill: Colors.controlFill
                    horizontalPadding: 8
                    verticalPadding: 2
                    radius: 5
                }
                Text {
                    objectName: "pronounce.wordCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.model.wordCountText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font: Typography.font(12)
                    color: Colors.textSecondary
                }
            }
        }

        // The words card.
        Item {
            width: parent.width
            height: card.height + 12 + 10
            Rectangle {
                id: card
                objectName: "pronounceWordsCard"
                x: 10
                y: 12
                width: parent.width - 20
                height: cardColumn.implicitHeight + 18 + 16
                radius: 8
                antialiasing: true
                color: Colors.panelInsetFill
                CardBorder {
                    radius: parent.radius
                    borderColor: Colors.separator
                }

                Column {
                    id: cardColumn
                    x: 18
                    y: 18
                    width: card.width - 36

                    // One word: large, with its IPA under it; never highlighted.
                    Column {
                        id: single
                        objectName: "pronounceSingleWord"
                        visible: view.oneWord
                        spacing: 6
                        width: parent.width
                        readonly property var word: view.oneWord ? view.model.words[0] : ({ text: "", ipa: "", hasIpa: false })
                        // Read as the word with its IPA, as a word of the flow is.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: view.model.isLoaded && view.model.isEnglish && word.hasIpa ? word.text + ", " + word.ipa : word.text
                        Text {
                            objectName: "singleWordText"
                            text: single.word.text
                            width: parent.width
                            wrapMode: Text.Wrap
                            font: Typography.font(26, Font.DemiBold)
                            color: Colors.textPrimary
                            textFormat: Text.PlainText
                        }
                        Skeleton {
                            objectName: "singleWordPlaceholder"
                            visible: !view.model.isLoaded
                            active: visible
                            Text {
                                text: single.word.text
                                font: Typography.font(18)
                                color: Colors.keycapText
                            }
                        }
                        FadeIn {
                            visible: view.model.isLoaded && view.model.isEnglish && single.word.hasIpa
                            shown: visible
                            TextEdit {
                                objectName: "singleWordIpa"
                                text: single.word.ipa
                                readOnly: true
                                selectByMouse: true
                                font: Typography.font(18)
                                color: Colors.keycapText
                                textFormat: TextEdit.PlainText
                            }
                        }
                    }

                    // Any other number of words: a flow that scrolls past 260 points.
                    Flickable {
                        objectName: "pronounceWordsScroll"
                        visible: !view.oneWord
                        width: parent.width
                        height: visible ? Math.min(260, flow.implicitHeight) : 0
                        contentWidth: width
                        contentHeight: flow.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { policy: flow.implicitHeight > 260 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

                        WrapLayout {
                            id: flow
                            objectName: "pronounceWords"
                            width: parent.width
                            horizontal: 14
                            vertical: 10
                            Repeater {
                                model: view.oneWord ? [] : view.model.words
                                PronouncedWordView {
                                    required property var modelData
                                    required property int index
                                    word: modelData
                                    isLoaded: view.model.isLoaded
                                    isEnglish: view.model.isEnglish
                                    isSpeaking: view.model.isSpeaking
                                    isSpoken: view.model.spokenWords[index] === true
                                }
                            }
                        }
                    }

                    // The note.
                    Item {
                        width: parent.width
                        visible: view.model.note.length > 0
                        height: visible ? note.implicitHeight + 12 : 0
                        FadeIn {
                            y: 12
                            width: parent.width
                            shown: parent.visible
                            Text {
                                id: note
                                objectName: "pronounceNote"
                                width: cardColumn.width
                                text: view.model.note
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                wrapMode: Text.Wrap
                                font: Typography.font(11)
                                color: Colors.textSecondary
                                textFormat: Text.PlainText
                            }
                        }
                    }

                    // The buttons.
                    Item {
                        width: parent.width
                        height: buttons.implicitHeight + 16
                        Row {
                            id: buttons
                            y: 16
                            spacing: 8
                            CardButton {
                                objectName: "pronouncePlay"
                                focus: true
                                anchors.verticalCenter: parent.verticalCenter
                                prominent: true
                                text: view.model.playTitle
                                symbol: view.model.playSymbol
                                helpText: KeyNames.keyHelp(view.model.playTitle, KeyNames.space)
                                enabled: view.model.hasVoice
                                onClicked: view.play(false)
                            }
                            Item { width: 4; height: 1 }
                            CardButton {
                                objectName: "pronounceSlowly"
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Slowly")
                                enabled: view.model.hasVoice
                                onClicked: view.play(true)
                            }
                        }
                    }
                }
            }
        }

        // The voice that reads the text.
        Item {
            width: parent.width
            height: voiceRow.implicitHeight + 10
            Row {
                id: voiceRow
                objectName: "pronounceVoiceRow"
                x: 14
                spacing: 7
                Text {
                    text: qsTr("Voice")
                    font: Typography.font(11.5)
                    color: Colors.textTertiary
                }
                Text {
                    objectName: "pronounceVoiceName"
                    visible: view.model.hasVoice
                    text: view.model.voiceName
                    font: Typography.font(11.5, Font.DemiBold)
                    color: Colors.textPrimary
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "pronounceVoiceDetail"
                    visible: view.model.hasVoice
                    text: view.model.voiceDetailText
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                }
                Text {
                    objectName: "pronounceMissingVoice"
                    visible: !view.model.hasVoice
                    text: view.model.missingVoiceText
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                }
            }
        }

        // The action window's footer.
        Item {
            width: parent.width
            height: 34
            Rectangle {
                width: parent.width
                height: 1
                color: Colors.separator
            }
            Text {
                objectName: "pronounceFooterNote"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Read aloud on this computer")
                font: Typography.font(11)
                color: Colors.textTertiary
            }
            SettingsLink {
                objectName: "pronounceReturnToText"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                size: 11
                text: qsTr("Return to text")
                onClicked: view.actions.returnToText()
            }
        }
    }
}
