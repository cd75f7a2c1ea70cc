import QtQuick
import QtQuick.Layouts
import Parlavent

// The Ask card over another app: the header with its title and close button, then a cover (a
// sign-in, or an update the service asks for) or the content: the text asked about, the question
// as asked, the answer area and the question area. `model` is an AskModel; `frame` the panel's
// ReadingFrame. Escape anywhere goes to the model (an open report closes first).
Item {
    id: card
    objectName: "inlineAskCard"
    property QtObject model
    property var frame
    readonly property string phase: model ? model.phaseName : "idle"

    implicitWidth: 440
    implicitHeight: stack.implicitHeight + 2
    width: 440
    height: implicitHeight
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Ask")
    Keys.onEscapePressed: card.model.dismiss()

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        border.color: Colors.separator
    }

    Column {
        id: stack
        x: 1
        y: 1
        width: 438

        // The header band.
        Item {
            width: parent.width
            height: 36
            Rectangle {
                anchors.fill: parent
                radius: 10
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Colors.tealWash }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            Text {
                objectName: "askTitle"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ask")
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            CloseButton {
                objectName: "askClose"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                key: KeyNames.escape
                onClicked: card.model.close()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Colors.separator
            }
        }

        // A cover takes the place of the whole content.
        FadeIn {
            visible: card.model !== null && card.model.coverName === "signIn"
            width: parent.width
            height: visible ? signIn.implicitHeight : 0
            SignInCard {
                id: signIn
                objectName: "askSignIn"
                width: parent.width
                ended: card.model ? card.model.coverEnded : false
                ownKey: card.model ? card.model.coverOwnKey : false
                onSignIn: card.model.signIn()
                onNotNow: card.model.close()
                onVisibleChanged: if (visible) card.model.announceText(title + ". " + detail)
            }
        }
        FadeIn {
            visible: card.model !== null && card.model.coverName === "update"
            width: parent.width
            height: visible ? update.implicitHeight : 0
            UpdateCard {
                id: update
                objectName: "askUpdate"
                width: parent.width
                onUpdate: card.model.update()
            }
        }

        // The content.
        Column {
            visible: card.model !== null && card.model.coverName.length === 0
            width: parent.width
            Column {
                x: 10
                width: parent.width - 20
                topPadding: 10
                spacing: 9

                // The text asked about.
                Rectangle {
                    objectName: "askContext"
                    width: parent.width
                    height: context.implicitHeight + 16
                    radius: 8
                    color: Colors.sectionFill
                    border.color: Colors.separator
                    Accessible.role: Accessible.Grouping
                    Accessible.name: contextLabel.text
                    Column {
                        id: context
                        x: 11
                        y: 8
                        width: parent.width - 22
                        spacing: 3
                        RowLayout {
                            width: parent.width
                            Text {
                                id: contextLabel
                                objectName: "askContextLabel"
                                text: card.model && card.model.reading ? qsTr("Selected") : qsTr("Your text")
                                font.family: Typography.monospacedFont(8.5).family
                                font.pointSize: 8.5
                                font.capitalization: Font.AllUppercase
                                font.letterSpacing: 0.85
                                color: Colors.textTertiary
                            }
                            Item { Layout.fillWidth: true }
                            SpeakButton {
                                Layout.topMargin: -6
                                Layout.bottomMargin: -6
                                isSpeaking: card.model !== null && card.model.speakingText.length > 0
                                            && card.model.speakingText === card.model.text
                                label: qsTr("Read the selected text aloud")
                                onAction: card.model.speak(card.model.text)
                            }
                        }
                        Text {
                            objectName: "askContextText"
                            width: parent.width
                            text: card.model ? card.model.text : ""
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            font: Typography.font(12)
                            color: Colors.textSecondary
                        }
                    }
                }

                // The question as asked.
                Row {
                    objectName: "askAsked"
                    visible: card.model !== null && card.model.hasAsked
                    width: parent.width
                    spacing: 6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: card.model ? card.model.askedWords : ""
                    SymbolIcon {
                        name: "sparkles"
                        size: 10.5
                        weight: Font.DemiBold
                        color: Colors.accent
                    }
                    Text {
                        objectName: "askAskedWords"
                        width: parent.width - 20
                        wrapMode: Text.Wrap
                        text: card.model ? card.model.askedWords : ""
                        font: Typography.font(12, card.model && card.model.askedIsQuick ? Font.DemiBold : Font.Normal)
                        color: card.model && card.model.askedIsQuick ? Colors.textPrimary : Colors.textSecondary
                    }
                }

                AskAnswerArea {
                    objectName: "askAnswerArea"
                    width: parent.width
                    model: card.model
                    frame: card.frame
                }
            }
            AskQuestionArea {
                objectName: "askQuestionArea"
                x: 10
                width: parent.width - 20
                topPadding: 10
                bottomPadding: 10
                model: card.model
                frame: card.frame
            }
        }
    }
}
