import QtQuick
import Parlavent

// The foot of a spelling fix's row: a rule, then a button that adds the word to the personal
// dictionary, or, when the dictionary refused it for being full, a message in its place.
Column {
    id: line
    property string label // Add “word” to your dictionary
    property bool isFull: false
    property string fullMessage // Your dictionary holds 1,000 words. …
    // The card keys' Tab has reached the button. Its ring sits on the button, never among the
    // column's rows, which a ring's anchors would stop laying out.
    property bool reached: false
    signal action()

    objectName: "dictionaryAddLine"
    topPadding: 9

    Rectangle {
        width: line.width
        height: 1
        color: Colors.separator
    }
    Text {
        objectName: "dictionaryFull"
        visible: line.isFull
        width: line.width
        topPadding: 8
        bottomPadding: 2
        text: line.fullMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Typography.font(11.5)
        color: Colors.warning
    }
    Item {
        objectName: "dictionaryAdd"
        visible: !line.isFull
        width: line.width
        implicitHeight: addRow.implicitHeight + 10
        height: visible ? implicitHeight : 0
        Accessible.role: Accessible.Button
        Accessible.name: line.label
        Accessible.onPressAction: line.action()
        Row {
            id: addRow
            y: 8
            width: parent.width
            spacing: 7
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "book"
                size: 11
                weight: Font.Medium
                color: addLabel.color
                Accessible.ignored: true
            }
            Text {
                id: addLabel
                objectName: "dictionaryAddLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 18
                text: line.label
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font: Typography.font(11.5, Font.Medium)
                color: hover.hovered ? Colors.textPrimary : Colors.textSecondary
            }
        }
        HoverHandler {
            id: hover
        }
        TapHandler {
            onTapped: line.action()
        }
        FocusRing {
            cornerRadius: 5
            shown: line.reached
        }
    }
}
