import QtQuick
import Parlavent

// The skeleton of a proposal still to come, on the rest surface whatever its focus. The focused
// place is as tall as a focused proposal with a one-line action bar. Takes no clicks.
Item {
    id: placeholder
    property string text
    property bool isFocused: false

    implicitWidth: 532
    implicitHeight: surface.height
    enabled: false

    Rectangle {
        id: surface
        width: placeholder.width
        height: body.implicitHeight + 22
        radius: 8
        color: Colors.sectionFill
        border.width: 1
        border.color: Colors.separator
        Column {
            id: body
            x: 13
            y: 11
            width: surface.width - 26
            Skeleton {
                visible: placeholder.isFocused
                active: true
                width: parent.width
                Text {
                    width: body.width
                    text: placeholder.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(13.5)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.max(18.9, Typography.fontLineHeight(13.5))
                }
            }
            Item {
                visible: placeholder.isFocused
                width: 1
                height: 9
            }
            InlineRewriteActions {
                visible: placeholder.isFocused
                width: parent.width
                opacity: 0
            }
            Skeleton {
                visible: !placeholder.isFocused
                active: true
                width: parent.width
                Text {
                    width: body.width
                    height: Math.max(18, implicitHeight)
                    text: placeholder.text
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Typography.font(13.5)
                }
            }
        }
    }
}
