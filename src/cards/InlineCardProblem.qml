import QtQuick
import Parlavent

// The one-line notice under a fix (or a rewrite option) that no longer fits the text or that the
// app refused; hidden without a problem, so a column gives it no room.
Text {
    property string problem: "" // "", stale, writeRefused
    property string problemText: ""

    visible: problem.length > 0
    width: parent ? parent.width : implicitWidth
    bottomPadding: 8
    text: problemText
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: Typography.font(11)
    color: problem === "stale" ? Colors.warning : Colors.danger
}
