import QtQuick
import Parlavent

// A key of the keyboard with its label: a rim of controlBorder, one point on the sides and top
// and two at the bottom, around a controlFill face.
Item {
    id: keycap
    property string label
    property real size: 12
    property real horizontalPadding: 10
    property real verticalPadding: 6
    property var font: undefined // a font, or undefined for the monospaced system font of `size`
    property color foreground: Colors.textPrimary
    property real cornerRadius: 5

    implicitWidth: text.implicitWidth + 2 * horizontalPadding
    implicitHeight: text.implicitHeight + 2 * verticalPadding + 1
    Accessible.ignored: true

    Rectangle {
        objectName: "keycapRim"
        anchors.fill: parent
        radius: keycap.cornerRadius
        color: Colors.controlBorder
    }
    Rectangle {
        objectName: "keycapFace"
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        anchors.topMargin: 1
        anchors.bottomMargin: 2
        radius: Math.max(0, keycap.cornerRadius - 1)
        color: Colors.controlFill
    }
    Text {
        id: text
        objectName: "keycapLabel"
        x: keycap.horizontalPadding
        y: keycap.verticalPadding
        text: keycap.label
        textFormat: Text.PlainText
        font: keycap.font !== undefined ? keycap.font : Typography.monospacedFont(keycap.size)
        color: keycap.foreground
        wrapMode: Text.NoWrap
    }
}
