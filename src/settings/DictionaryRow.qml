import QtQuick
import Parlavent

// One word of the personal dictionary, or a word just removed with its Undo.
Column {
    id: dictionaryRow
    // word, removed, removedText, and styledWord (the search's match in semibold).
    property var row
    property bool first: false
    signal remove()
    signal undo()

    Rectangle {
        width: dictionaryRow.width
        height: 1
        color: Colors.separator
        visible: !dictionaryRow.first
    }
    Item {
        width: dictionaryRow.width
        height: 34
        Text {
            anchors.left: parent.left
            anchors.right: button.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: dictionaryRow.row.removed ? Text.PlainText : Text.StyledText
            text: dictionaryRow.row.removed ? dictionaryRow.row.removedText : dictionaryRow.row.styledWord
            font: Typography.font(12.5)
            color: dictionaryRow.row.removed ? Colors.textTertiary : Colors.textPrimary
        }
        SettingsButton {
            id: button
            objectName: dictionaryRow.row.removed ? "" : "dictionary.remove." + dictionaryRow.row.word
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: dictionaryRow.row.removed ? qsTr("Undo") : qsTr("Remove")
            Accessible.name: dictionaryRow.row.removed ? qsTr("Undo removing %1").arg(dictionaryRow.row.word)
                                                       : qsTr("Remove %1").arg(dictionaryRow.row.word)
            onClicked: dictionaryRow.row.removed ? dictionaryRow.undo() : dictionaryRow.remove()
        }
    }
}
