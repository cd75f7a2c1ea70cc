import QtQuick
import Parlavent

// Sample text that stands for the user's selection: drawn on the selected-text colour while
// `selected`, on nothing after.
Text {
    property bool selected: true
    font: Typography.font(12.5)
    color: Colors.textPrimary
    textFormat: Text.PlainText
    Rectangle {
        z: -1
        anchors.fill: parent
        color: Colors.selectedText
        visible: parent.selected
    }
}
