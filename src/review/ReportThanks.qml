import QtQuick
import Parlavent

// The thanks after a report was sent: a full-width row with a check mark beside the message, read
// as one element; it fades in when first shown.
FadeIn {
    id: thanks
    property string text

    objectName: "reportThanks"
    implicitHeight: Math.max(label.implicitHeight, mark.height)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    SymbolIcon {
        id: mark
        objectName: "reportThanksMark"
        y: (thanks.height - height) / 2
        name: "checkmark.circle"
        size: 14
        weight: Font.Medium
        color: Colors.success
        Accessible.ignored: true
    }
    Text {
        id: label
        objectName: "reportThanksText"
        x: mark.width + 10
        y: (thanks.height - height) / 2
        width: thanks.width - x
        text: thanks.text
        textFormat: Text.PlainText
        font: Typography.font(13)
        color: Colors.textPrimary
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
