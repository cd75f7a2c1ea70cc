import QtQuick
import Parlavent

// A short selection with an explanation: the translation (or, explained only, the selection) in
// large type with its reading or kind beside it, the sentence it came from, the actions and the
// meaning.
Rectangle {
    id: layout
    objectName: "readingWordLayout"
    property QtObject model
    property var actions

    implicitHeight: column.implicitHeight + 28
    radius: 8
    color: Colors.panelInsetFill
    CardBorder {
        radius: parent.radius
        borderColor: Colors.separator
    }

    Column {
        id: column
        x: 14
        y: 14
        width: layout.width - 28
        spacing: 8

        Flow {
            width: parent.width
            spacing: 10
            TextEdit {
                objectName: "readingHeadline"
                width: Math.min(implicitWidth, column.width - speak.width - 10)
                text: layout.model.explainer.only ? layout.model.trimmedSelection : layout.model.shownTranslation
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: true
                selectByMouse: true
                font: Typography.font(28, Font.DemiBold)
                color: Colors.textPrimary
            }
            Text {
                objectName: "readingHeadlineNote"
                readonly property string note: layout.model.explainer.only ? layout.model.explainer.kind : layout.model.explainer.reading
                visible: note.length > 0
                text: note
                textFormat: Text.PlainText
                font: Typography.font(12)
                color: Colors.textSecondary
            }
            SpeakButton {
                id: speak
                objectName: "readingSpeakSelection"
                label: qsTr("Read %1 aloud").arg(layout.model.trimmedSelection)
                isSpeaking: layout.model.speakingText === layout.model.trimmedSelection
                missing: layout.model.missingVoice(layout.model.trimmedSelection, layout.model.sourceLanguage)
                onAction: layout.model.speak(layout.model.trimmedSelection, layout.model.sourceLanguage)
            }
        }
        ReadInLine {
            visible: layout.model.explainer.around && layout.model.hasAround && !layout.model.explainer.only
            width: parent.width
            around: layout.model.around
            words: layout.model.selectedText
        }
        ReadingActionRow {
            width: parent.width
            model: layout.model
        }
        ReadingExplanation {
            width: parent.width
            model: layout.model
            actions: layout.actions
        }
    }
}
