import QtQuick
import Parlavent

// The skeleton card drawn while suggestions are still expected: its texts as placeholder bars,
// and, when focused, the block where the real card's button will be. Takes no clicks.
Item {
    id: placeholder
    property string text
    property bool isFocused: false
    property string struck: ""

    implicitWidth: 580
    implicitHeight: column.implicitHeight + 24
    enabled: false

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Colors.sectionFill
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
    }
    Column {
        id: column
        x: 14
        y: 12
        width: placeholder.width - 28
        Skeleton {
            width: parent.width
            active: true
            Column {
                width: column.width
                Text {
                    width: parent.width
                    rightPadding: 24
                    topPadding: Typography.linePadding(1.45, 14)
                    bottomPadding: topPadding
                    text: placeholder.text
                    textFormat: Text.PlainText
                    font: Typography.font(14)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Typography.lineHeight(1.45, 14)
                    color: Colors.textPrimary
                    wrapMode: Text.Wrap
                }
                Text {
                    visible: placeholder.struck.length > 0
                    width: parent.width
                    topPadding: 4 + Typography.linePadding(16.8 / 12, 12)
                    bottomPadding: Typography.linePadding(16.8 / 12, 12)
                    text: placeholder.struck
                    textFormat: Text.PlainText
                    font: Typography.font(12)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Typography.lineHeight(16.8 / 12, 12)
                    color: Colors.textMuted
                    wrapMode: Text.Wrap
                }
            }
        }
        Item {
            visible: placeholder.isFocused
            width: 1
            height: 10
        }
        Rectangle {
            visible: placeholder.isFocused
            width: ghost.implicitWidth
            height: ghost.implicitHeight
            radius: 6
            color: Qt.rgba(Colors.textPrimary.r, Colors.textPrimary.g, Colors.textPrimary.b, 0.08)
            ReviewButtonStyle {
                id: ghost
                opacity: 0
                text: qsTr("Replace selection")
                isProminent: true
                size: "card"
            }
        }
    }
}
