import QtQuick
import Parlavent

// The meaning of the selection under a reading result: a line, the Meaning heading that opens
// and folds it, the surrounding-context info, and while open the explanation, its placeholder,
// the failure with Try again, or the used-up credits.
Column {
    id: block
    objectName: "readingExplanation"
    property QtObject model
    property var actions

    spacing: 6

    Rectangle {
        width: block.width
        height: 1
        color: Colors.separator
    }
    Row {
        width: block.width
        spacing: 8
        TapButton {
            id: meaning
            objectName: "readingMeaningButton"
            width: block.width - chevron.width - (around.visible ? around.width + 8 : 0) - 8
            height: heading.implicitHeight + 4
            anchors.verticalCenter: parent.verticalCenter
            ringRadius: 3
            Accessible.name: qsTr("Meaning")
            Accessible.description: block.model.explainer.open ? qsTr("Open") : qsTr("Shut")
            onActivated: block.model.explainer.toggleOpen()
            Text {
                id: heading
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Meaning").toUpperCase()
                font.family: Typography.monospacedFont(9).family
                font.pointSize: Typography.monospacedFont(9).pointSize
                font.letterSpacing: 0.9
                font.underline: meaningHover.hovered
                color: Colors.teal
            }
            HoverHandler {
                id: meaningHover
            }
        }
        Loader {
            id: around
            objectName: "readingAroundInfo"
            active: block.model.hasAround && block.model.hasReceipt
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: AroundInfo {
                info: block.model.makeAroundInfo()
            }
        }
        Item {
            id: chevron
            objectName: "readingMeaningChevron"
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
            SymbolIcon {
                anchors.centerIn: parent
                name: "chevron.down"
                size: 8
                weight: Font.Bold
                color: Colors.textTertiary
                rotation: block.model.explainer.open ? 180 : 0
            }
            TapHandler {
                onTapped: block.model.explainer.toggleOpen()
            }
        }
    }
    Loader {
        objectName: "readingExplanationBody"
        active: block.model.explainer.open
        visible: active
        width: block.width
        sourceComponent: FadeIn {
            width: block.width
            implicitHeight: body.implicitHeight
            Loader {
                id: body
                width: block.width
                sourceComponent: block.model.explainer.hasText ? explanationText
                    : block.model.explainer.progress === "failed" ? failedRow
                    : block.model.explainer.progress === "creditsUsed" ? creditsNotice : bars
            }
        }
    }

    Component {
        id: explanationText
        Column {
            id: explained
            objectName: "explanationText"
            // The meaning is read in the language of the result.
            readonly property string speaksIn: block.model.resultLanguage
            spacing: 6
            Accessible.role: Accessible.Grouping
            Text {
                objectName: "explanationExpansion"
                visible: text.length > 0
                width: parent.width
                text: block.model.explainer.expansion
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
            Row {
                width: parent.width
                spacing: 6
                TextEdit {
                    objectName: "explanationMeaning"
                    width: parent.width - (meaningSpeak.visible ? meaningSpeak.width + 6 : 0)
                    text: block.model.explainer.meaning
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    readOnly: true
                    selectByMouse: true
                    font: Typography.font(13)
                    color: Colors.textPrimary
                    topPadding: Typography.linePadding(18.85 / 13, 13)
                    bottomPadding: topPadding
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                SpeakButton {
                    id: meaningSpeak
                    objectName: "explanationSpeak"
                    visible: explained.speaksIn.length > 0
                    y: Typography.linePadding(18.85 / 13, 13) - 2
                    label: qsTr("Read the meaning aloud")
                    isSpeaking: block.model.speakingText.length > 0 && block.model.speakingText === block.model.explainer.meaning
                    missing: visible ? block.model.missingVoice(block.model.explainer.meaning, explained.speaksIn) : ""
                    onAction: block.model.speak(block.model.explainer.meaning, explained.speaksIn)
                }
            }
            Text {
                objectName: "explanationExamplesLabel"
                visible: block.model.explainer.examples.length > 0
                topPadding: 2
                text: qsTr("Examples").toUpperCase()
                font.family: Typography.monospacedFont(9).family
                font.pointSize: Typography.monospacedFont(9).pointSize
                font.letterSpacing: 0.9
                color: Colors.textTertiary
                Accessible.name: qsTr("Examples")
            }
            Repeater {
                model: block.model.explainer.examples
                TextEdit {
                    required property string modelData
                    objectName: "explanationExample"
                    width: parent.width
                    text: qsTr("\u00B7 %1").arg(modelData)
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    readOnly: true
                    selectByMouse: true
                    font: Typography.font(12)
                    color: Colors.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Repeater {
                model: block.model.explainer.terms
                Column {
                    required property var modelData
                    objectName: "explanationTerm"
                    width: parent.width
                    topPadding: 2
                    spacing: 2
                    Row {
                        width: parent.width
                        spacing: 6
                        Text {
                            objectName: "explanationTermText"
                            width: Math.min(implicitWidth, parent.width - termKind.implicitWidth - 6)
                            text: modelData.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: Typography.font(12.5, Font.DemiBold)
                            color: Colors.textPrimary
                        }
                        Text {
                            id: termKind
                            objectName: "explanationTermKind"
                            // On the first line's baseline.
                            y: (Typography.fontLineHeight(12.5) - Typography.fontLineHeight(11)) * 0.75
                            text: modelData.kind
                            font: Typography.font(11)
                            color: Colors.textTertiary
                        }
                    }
                    Text {
                        objectName: "explanationTermExpansion"
                        visible: text.length > 0
                        width: parent.width
                        text: modelData.expansion
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Typography.font(12)
                        color: Colors.textSecondary
                    }
                    Text {
                        objectName: "explanationTermMeaning"
                        width: parent.width
                        text: modelData.meaning
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Typography.font(12)
                        color: Colors.textSecondary
                    }
                }
            }
        }
    }
    Component {
        id: failedRow
        Row {
            objectName: "explanationFailed"
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "exclamationmark.triangle"
                size: 11
                color: Colors.danger
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Couldn\u2019t find the meaning.")
                font: Typography.font(12)
                color: Colors.textSecondary
            }
            SettingsLink {
                objectName: "explanationRetry"
                anchors.verticalCenter: parent.verticalCenter
                size: 11.5
                text: qsTr("Try again")
                onClicked: block.model.explainer.explain()
            }
        }
    }
    Component {
        id: creditsNotice
        Column {
            objectName: "explanationCredits"
            spacing: 4
            Accessible.role: Accessible.Grouping
            Text {
                text: block.model.explainer.creditsTitle
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
            Text {
                width: parent.width
                text: block.model.explainer.creditsDetail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Typography.font(12)
                color: Colors.textSecondary
            }
        }
    }
    Component {
        id: bars
        Column {
            objectName: "explanationBars"
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Finding the meaning…")
            // The words as they will be explained, then a line of meaning, each under the skeleton.
            Skeleton {
                objectName: "explanationBarWords"
                width: parent.width
                active: true
                Text {
                    width: parent.width
                    text: block.model.trimmedSelection
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: Typography.font(13)
                    color: Colors.textPrimary
                }
            }
            Skeleton {
                objectName: "explanationBarMeaning"
                width: parent.width
                active: true
                Text {
                    text: qsTr("An explanation, a line long")
                    font: Typography.font(13)
                    color: Colors.textPrimary
                }
            }
        }
    }
}
