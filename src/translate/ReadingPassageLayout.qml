import QtQuick
import Parlavent

// Everything but a short explained selection: the selected text in a block that folds open, and
// the translation with its actions and the meaning in a box.
Column {
    id: layout
    objectName: "readingPassageLayout"
    property QtObject model
    property var actions

    spacing: 10

    // The selection block.
    Rectangle {
        objectName: "readingOriginal"
        width: layout.width
        height: Math.max(original.implicitHeight, 26)
        radius: 8
        color: Colors.panelFieldFill
        CardBorder {
            radius: parent.radius
            borderColor: Colors.panelFieldBorder
        }
        TapButton {
            id: original
            objectName: "readingOriginalButton"
            width: parent.width - speak.width - 5
            implicitHeight: label.implicitHeight + 14
            ringRadius: 8
            Accessible.name: qsTr("Original: %1").arg(layout.model.selectedText)
            Accessible.description: layout.model.originalOpen ? qsTr("Open") : qsTr("Folded")
            onActivated: layout.model.toggleOriginal()
            Column {
                id: label
                x: 10
                y: 7
                width: parent.width - 14
                spacing: 4
                Row {
                    width: parent.width
                    Text {
                        objectName: "readingOriginalHeading"
                        width: parent.width - 10
                        text: (layout.model.originalOpen && layout.model.sourceName.length > 0
                               ? qsTr("Original \u00B7 %1").arg(layout.model.sourceName) : qsTr("Original")).toUpperCase()
                        font.family: Typography.monospacedFont(9).family
                        font.pointSize: Typography.monospacedFont(9).pointSize
                        font.letterSpacing: 0.9
                        color: Colors.teal
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.down"
                        size: 8
                        weight: Font.Bold
                        color: Colors.textTertiary
                        rotation: layout.model.originalOpen ? 180 : 0
                    }
                }
                Text {
                    objectName: "readingOriginalText"
                    width: parent.width
                    text: layout.model.selectedText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: layout.model.originalOpen ? 6 : 1
                    font: Typography.font(12.5)
                    color: Colors.textSecondary
                }
                ReadInLine {
                    visible: layout.model.originalOpen && layout.model.explainer.around && layout.model.hasAround
                    width: parent.width
                    around: layout.model.around
                    words: layout.model.selectedText
                }
            }
            HoverWash {
                cornerRadius: 8
            }
        }
        SpeakButton {
            id: speak
            objectName: "readingSpeakSelection"
            anchors.right: parent.right
            anchors.rightMargin: 5
            y: 4
            label: qsTr("Read the selected text aloud")
            isSpeaking: layout.model.speakingText === layout.model.selectedText
            missing: layout.model.missingVoice(layout.model.selectedText, layout.model.sourceLanguage)
            onAction: layout.model.speak(layout.model.selectedText, layout.model.sourceLanguage)
        }
    }

    // The result box.
    Rectangle {
        objectName: "readingResultBox"
        width: layout.width
        implicitHeight: box.implicitHeight + 28
        height: implicitHeight
        radius: 8
        color: Colors.panelInsetFill
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
        Column {
            id: box
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10
            TextEdit {
                objectName: "readingTranslation"
                visible: !layout.model.explainer.only
                width: parent.width
                readonly property real spacingExtra: Math.max(0, 20.3 - Typography.fontLineHeight(14))
                topPadding: spacingExtra / 2
                bottomPadding: spacingExtra / 2
                text: layout.model.shownTranslation
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: true
                selectByMouse: true
                font: Typography.font(14)
                color: Colors.textPrimary
            }
            ReportNotice {
                visible: layout.model.reports.view === "refused" && text.length > 0
                width: parent.width
                text: layout.model.reports.message
            }
            // Explained only: the meaning comes first, then the actions.
            Loader {
                active: layout.model.explainer.only
                visible: active
                width: parent.width
                sourceComponent: explanationBlock
            }
            ReadingActionRow {
                width: parent.width
                model: layout.model
            }
            Loader {
                active: !layout.model.explainer.only && layout.model.explainer.canExplain
                visible: active
                width: parent.width
                sourceComponent: explanationBlock
            }
        }
    }

    Component {
        id: explanationBlock
        ReadingExplanation {
            model: layout.model
            actions: layout.actions
        }
    }
}
