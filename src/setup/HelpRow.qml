import QtQuick
import Parlavent

// One numbered remedy of the help page: the number, the sentence, and an optional accessory at
// the trailing end. Assistive software reads the sentence and the accessory, not the number.
Item {
    id: row
    property int number
    property string text
    default property alias accessory: accessoryHolder.data

    implicitHeight: Math.max(sentence.implicitHeight, accessoryHolder.childrenRect.height) + 20
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        objectName: "helpRowNumber"
        x: 14
        width: 10
        anchors.verticalCenter: parent.verticalCenter
        text: Number(row.number).toLocaleString(Qt.locale(), "f", 0)
        font: Typography.monospacedFont(11)
        color: Colors.textTertiary
        Accessible.ignored: true
    }
    Text {
        id: sentence
        objectName: "helpRowText"
        x: 14 + 10 + 12
        width: row.width - x - 14 - (accessoryHolder.childrenRect.width > 0 ? accessoryHolder.childrenRect.width + 12 : 0)
        anchors.verticalCenter: parent.verticalCenter
        topPadding: Typography.linePadding(1.45, 12)
        bottomPadding: topPadding
        text: row.text
        font: Typography.font(12)
        color: Colors.textSecondary
        wrapMode: Text.Wrap
        lineHeightMode: Text.FixedHeight
        lineHeight: Typography.lineHeight(1.45, 12)
        textFormat: Text.PlainText
        Accessible.ignored: true
    }
    Item {
        id: accessoryHolder
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
