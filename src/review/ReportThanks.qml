import QtQuick
import Parlavent

// The thanks after a report was sent: a full-width row with a check mark, read as one element.
FadeIn {
    id: thanks
    property string text

    objectName: "reportThanks"
    implicitHeight: Math.max(label.implicitHeight, 14)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    SymbolIcon {
        id: mark
        name: "checkmark.circle.fill"
        size: 13
        color: Colors.success
        Accessible.ignored: true
    }
    Text {
        id: label
        x: mark.width + 7
        width: thanks.width - x
        text: thanks.text
        textFormat: Text.PlainText
        font: Typography.font(12)
        color: Colors.textPrimary
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
