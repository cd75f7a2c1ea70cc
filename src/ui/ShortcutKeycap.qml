import QtQuick
import Parlavent

// One key of a shortcut, with a small edge under its face; pressed, the face and label sink a point.
Item {
    id: keycap
    property string label
    property bool pressed: false

    implicitWidth: text.implicitWidth + 12
    implicitHeight: text.implicitHeight + 7
    Accessible.ignored: true
    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Colors.controlBorder
    }
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        anchors.topMargin: keycap.pressed ? 2 : 1
        anchors.bottomMargin: keycap.pressed ? 1 : 2
        radius: 3
        color: keycap.pressed ? Colors.controlFillPressed : Colors.controlFill
    }
    Text {
        id: text
        x: 6
        y: keycap.pressed ? 4 : 3
        text: keycap.label
        textFormat: Text.PlainText
        font: Typography.font(11)
        color: keycap.pressed ? Colors.teal : Colors.textPrimary
    }
}
