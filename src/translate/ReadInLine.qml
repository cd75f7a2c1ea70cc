import QtQuick
import Parlavent

// The sentence around a selection with the selected words in it, set in bold.
Text {
    id: line
    objectName: "readInLine"
    property string around
    property string words

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    readonly property int at: around.indexOf(words)

    text: at < 0 ? escaped(around)
        : escaped(around.slice(0, at)) + "<b>" + escaped(words) + "</b>" + escaped(around.slice(at + words.length))
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    font: Typography.font(12)
    color: Colors.textSecondary
}
