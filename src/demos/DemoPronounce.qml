import QtQuick
import Parlavent

// A picture of the Pronounce window: the words with their IPA, word `lit` lit while it is read
// (-1: nothing is read), and Play (Stop while reading) and Slowly.
DemoWindowFrame {
    id: pronounce
    property var words: []
    property int lit: -1
    readonly property bool speaking: lit >= 0

    title: qsTr("Pronounce")
    Item {
        width: 498
        height: header.implicitHeight + 10
        Row {
            id: header
            x: 14
            y: 10
            spacing: 10
            Pill {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("US English")
                size: 10.5
                weight: Font.DemiBold
                foreground: Colors.tagText
                fill: Colors.controlFill
                horizontalPadding: 8
                verticalPadding: 2
                radius: 5
            }
            Text {
                objectName: "demoWordCount"
                anchors.verticalCenter: parent.verticalCenter
                text: DemoPictures.wordCount(pronounce.words.length)
                textFormat: Text.PlainText
                font: Typography.font(12)
                color: Colors.textSecondary
            }
        }
    }
    Item {
        width: 498
        height: card.height + 22
        Rectangle {
            id: card
            x: 10
            y: 12
            width: parent.width - 20
            height: cardColumn.implicitHeight + 34
            radius: 8
            color: Colors.panelInsetFill
            border.width: 1
            border.color: Colors.separator
            antialiasing: true
            Column {
                id: cardColumn
                x: 18
                y: 18
                width: parent.width - 36
                Row {
                    spacing: 14
                    Repeater {
                        model: pronounce.words.length
                        PronouncedWordView {
                            required property int index
                            word: pronounce.words[index]
                            isSpoken: pronounce.lit === index
                            isSpeaking: pronounce.speaking
                            isLoaded: true
                            isEnglish: true
                        }
                    }
                }
                Item {
                    width: 1
                    height: 16
                }
                Row {
                    spacing: 8
                    ReviewButtonStyle {
                        objectName: "demoPlay"
                        text: pronounce.speaking ? qsTr("Stop") : qsTr("Play")
                        isProminent: true
                        size: "card"
                    }
                    Item {
                        width: slowly.implicitWidth + 4
                        height: slowly.implicitHeight
                        ReviewButtonStyle {
                            id: slowly
                            x: 4
                            text: qsTr("Slowly")
                            size: "card"
                        }
                    }
                }
            }
        }
    }
}
