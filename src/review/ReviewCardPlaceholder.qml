import QtQuick
import Parlavent

// The skeleton card drawn while suggestions are still expected: its texts as placeholder bars,
// and, when focused, the block where the real card's button will be; `isDraft` takes the sizes of
// a draft card. Takes no clicks.
Item {
    id: placeholder
    property string text
    property bool isFocused: false
    property bool isDraft: false
    property string struck: ""
    readonly property real mainSize: isDraft ? 13.5 : 14
    readonly property real mainLineFactor: isDraft ? 1.4 : 1.45
    readonly property real struckSize: isDraft ? 11.5 : 12
    readonly property real struckLine: isDraft ? 15.525 : 16.8

    implicitWidth: 580
    implicitHeight: column.implicitHeight + 2 * column.y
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
        x: placeholder.isDraft ? 13 : 14
        y: placeholder.isDraft ? 11 : 12
        width: placeholder.width - 2 * x
        Skeleton {
            width: parent.width
            active: true
            Column {
                width: column.width
                Text {
                    width: parent.width
                    rightPadding: 24
                    topPadding: Typography.linePadding(placeholder.mainLineFactor, placeholder.mainSize)
                    bottomPadding: topPadding
                    text: placeholder.text
                    textFormat: Text.PlainText
                    font: Typography.font(placeholder.mainSize)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Typography.lineHeight(placeholder.mainLineFactor, placeholder.mainSize)
                    color: Colors.textPrimary
                    wrapMode: Text.Wrap
                }
                Text {
                    visible: placeholder.struck.length > 0
                    width: parent.width
                    topPadding: (placeholder.isDraft ? 3 : 4) + Typography.linePadding(placeholder.struckLine / placeholder.struckSize, placeholder.struckSize)
                    bottomPadding: Typography.linePadding(placeholder.struckLine / placeholder.struckSize, placeholder.struckSize)
                    text: placeholder.struck
                    textFormat: Text.PlainText
                    font: Typography.font(placeholder.struckSize)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Typography.lineHeight(placeholder.struckLine / placeholder.struckSize, placeholder.struckSize)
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
                size: placeholder.isDraft ? "draft" : "card"
            }
        }
    }
}
