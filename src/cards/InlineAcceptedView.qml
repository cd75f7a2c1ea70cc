import QtQuick
import Parlavent

// The short line that accept all leaves: how many fixes went in, and Undo.
Item {
    id: line
    property int count: 0
    property string text // "2 fixes accepted"
    property string undoLabel // "Undo accepting 2 fixes"
    signal undo()

    objectName: "inline.acceptedLine"
    implicitWidth: 260
    implicitHeight: row.implicitHeight + 18
    Accessible.role: Accessible.Grouping
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        antialiasing: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
    }
    Row {
        id: row
        x: 12
        y: 9
        width: line.width - 24
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.circle.fill"
            size: 13
            color: Colors.success
            Accessible.ignored: true
        }
        Text {
            objectName: "acceptedText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 21 - undoButton.width - 8
            text: line.text
            textFormat: Text.PlainText
            font: Typography.tabularDigitsFont(12.5)
            color: Colors.textPrimary
        }
        ReviewButtonStyle {
            id: undoButton
            objectName: "acceptedUndo"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Undo")
            size: "draft"
            Accessible.name: line.undoLabel
            onClicked: line.undo()
        }
    }
}
