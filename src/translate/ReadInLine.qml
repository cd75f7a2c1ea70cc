import QtQuick
import Parlavent

// The sentence around a selection: the "READ IN" lead, then the sentence with the selected
// words (trimmed, their first occurrence, matched exactly) on the highlight.
Text {
    id: line
    objectName: "readInLine"
    property string around
    property string words

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    readonly property string trimmed: words.trim()
    readonly property int at: trimmed.length > 0 ? around.indexOf(trimmed) : -1
    readonly property string lead: "<span style=\"font-family:'%1'; font-size:9pt; color:%2;\">%3</span>"
        .arg(Typography.monospacedFont(9).family).arg(Colors.teal).arg(escaped(qsTr("Read in").toUpperCase()))
    readonly property string sentence: at < 0 ? escaped(around)
        : escaped(around.slice(0, at))
          + "<span style=\"background-color:%1; color:%2;\">".arg(Colors.tealWash).arg(Colors.textPrimary)
          + escaped(trimmed) + "</span>" + escaped(around.slice(at + trimmed.length))

    text: lead + " " + sentence
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font: Typography.font(12.5)
    color: Colors.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Read in: %1").arg(around)
}
