import QtQuick
import Parlavent

// Confirms that a word went into the personal dictionary, with Undo while the add can still be
// taken back; a small card of its own among the issue rows.
FadeIn {
    id: added
    property string label // Added “word” to your dictionary
    property string undoLabel // Undo adding word
    property bool canUndo: false
    signal undo()

    objectName: "dictionaryAddedLine"
    implicitHeight: card.implicitHeight
    height: implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: label

    Card {
        id: card
        width: added.width
        horizontalPadding: 12
        verticalPadding: 9
        radius: 8
        fill: Colors.sectionFill
        borderColor: Colors.separator
        Row {
            width: card.width - 26
            spacing: 8
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark.circle.fill"
                size: 13
                color: Colors.success
                Accessible.ignored: true
            }
            Text {
                objectName: "dictionaryAddedText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 21 - (undoButton.visible ? undoButton.width + 8 : 0)
                text: added.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Typography.font(12.5)
                color: Colors.textPrimary
            }
            ReviewButtonStyle {
                id: undoButton
                objectName: "dictionaryUndo"
                anchors.verticalCenter: parent.verticalCenter
                visible: added.canUndo
                text: qsTr("Undo")
                size: "draft"
                Accessible.name: added.undoLabel
                onClicked: added.undo()
            }
        }
    }
}
