import QtQuick
import Parlavent

// A picture of the reading panel explaining "PR": alone, while its sentence is asked about, and
// in that sentence.
Rectangle {
    id: reading
    property string stage: "alone" // "asking", "inContext"
    readonly property string meaning: stage === "alone" ? "How a company presents itself to the public."
                                                        : "A change to code, sent for review before it\u2019s merged."
    readonly property string expansion: stage === "alone" ? "Public relations" : "Pull request"

    implicitWidth: 502
    implicitHeight: column.implicitHeight + 2
    radius: 10
    color: Colors.panelBackground
    border.width: 1
    border.color: Colors.separator
    antialiasing: true
    Column {
        id: column
        x: 1
        y: 1
        width: 500
        Item {
            width: parent.width
            height: headerRow.implicitHeight + 16
            Rectangle {
                anchors.fill: parent
                anchors.margins: 0
                radius: 9
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Colors.tealWash }
                    GradientStop { position: 1; color: Qt.rgba(Colors.tealWash.r, Colors.tealWash.g, Colors.tealWash.b, 0) }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Colors.separator
            }
            Row {
                id: headerRow
                x: 12
                y: 8
                spacing: 8
                Item {
                    width: 26
                    height: 26
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "parlavent.mark"
                        size: 20
                        color: Colors.overlayText
                    }
                }
                DemoChip {
                    anchors.verticalCenter: parent.verticalCenter
                    value: DemoPictures.languageName("es")
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2192"
                    font: Typography.font(12)
                    color: Colors.textSecondary
                }
                DemoChip {
                    anchors.verticalCenter: parent.verticalCenter
                    value: DemoPictures.languageName("en")
                }
            }
            CloseButton {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: headerRow.verticalCenter
                label: qsTr("Close suggestions")
                tint: Colors.textSecondary
            }
        }
        Item {
            width: parent.width
            height: body.height + 20
            Rectangle {
                id: body
                x: 10
                y: 10
                width: parent.width - 20
                height: bodyColumn.implicitHeight + 28
                radius: 8
                color: Colors.panelInsetFill
                border.width: 1
                border.color: Colors.separator
                antialiasing: true
                Column {
                    id: bodyColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 8
                    Text {
                        text: "PR"
                        textFormat: Text.PlainText
                        font: Typography.font(28, Font.DemiBold)
                        color: Colors.textPrimary
                    }
                    ReadInLine {
                        objectName: "demoReadingSentence"
                        visible: reading.stage !== "alone"
                        width: parent.width
                        around: "\u00BFMe mandas el PR antes del viernes?"
                        words: "PR"
                    }
                    Row {
                        spacing: 6
                        Item {
                            width: 22
                            height: 22
                            SymbolIcon {
                                anchors.centerIn: parent
                                name: "doc.on.doc"
                                size: 11.5
                                weight: Font.Medium
                                color: Colors.textSecondary
                            }
                        }
                        SpeakButton {
                            label: qsTr("Read aloud")
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Colors.separator
                    }
                    Item {
                        width: parent.width
                        height: 14
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Meaning").toUpperCase()
                            textFormat: Text.PlainText
                            font: {
                                const spaced = Typography.monospacedFont(9)
                                spaced.letterSpacing = 0.9
                                return spaced
                            }
                            color: Colors.teal
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            AroundInfoIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                highlighted: false
                            }
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron.up"
                                size: 8
                                weight: Font.Bold
                                color: Colors.textTertiary
                            }
                        }
                    }
                    Column {
                        objectName: "demoReadingExplanation"
                        visible: reading.stage !== "asking"
                        width: parent.width
                        spacing: 4
                        Text {
                            text: reading.expansion
                            textFormat: Text.PlainText
                            font: Typography.font(13, Font.DemiBold)
                            color: Colors.textPrimary
                        }
                        Text {
                            width: parent.width
                            text: reading.meaning
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: Typography.font(12.5)
                            color: Colors.textPrimary
                        }
                    }
                    Column {
                        objectName: "demoReadingBars"
                        visible: reading.stage === "asking"
                        width: parent.width
                        spacing: 6
                        Accessible.name: qsTr("Finding the meaning…")
                        Text {
                            text: "PR"
                            textFormat: Text.PlainText
                            font: Typography.font(13)
                            color: Colors.textSecondary
                        }
                        Repeater {
                            model: [0.9, 0.7]
                            Rectangle {
                                required property real modelData
                                width: bodyColumn.width * modelData
                                height: 10
                                radius: 3
                                color: Colors.controlFill
                            }
                        }
                    }
                }
            }
        }
    }
}
