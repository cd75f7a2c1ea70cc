import QtQuick
import Parlavent

// A quiet boxed notice, such as why a report was refused: a pause mark beside the text on the
// card background, with 10 points kept below the box; it fades in when first shown.
FadeIn {
    id: notice
    property string text

    objectName: "reportNotice"
    implicitHeight: box.height + 10
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Item {
        id: box
        objectName: "reportNoticeBox"
        width: notice.width
        height: Math.max(label.implicitHeight, mark.height) + 18
        CardBackground {
            radius: 6
            fill: Colors.sectionFill
            borderColor: Colors.separator
        }
        SymbolIcon {
            id: mark
            x: 11
            y: (box.height - height) / 2
            name: "pause.circle"
            size: 12
            color: Colors.textTertiary
            Accessible.ignored: true
        }
        Text {
            id: label
            objectName: "reportNoticeText"
            x: mark.x + mark.width + 8
            y: (box.height - height) / 2
            width: box.width - x - 11
            text: notice.text
            textFormat: Text.PlainText
            font: Typography.font(12)
            color: Colors.textPrimary
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
