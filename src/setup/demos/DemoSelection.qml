import QtQuick
import Parlavent

// Sample text that stands for the user's selection: drawn on the selected-text colour while
// `selected`, on nothing after.
Text {
    id: sample
    property bool selected: true
    Accessible.role: Accessible.StaticText
    Accessible.name: sample.text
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
