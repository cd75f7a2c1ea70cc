import QtQuick
import Parlavent

// The line shown when a report was refused.
Text {
    objectName: "reportNotice"
    textFormat: Text.PlainText
    font: Typography.font(11.5)
    color: Colors.textTertiary
    wrapMode: Text.Wrap
}
