import QtQuick
import Parlavent

// A one-line capsule or tag: optional glyph ("mac" or "cloud") and text, on an optional fill with
// an optional one-point border. The border's width is added to the padding so it never covers
// the content. With `fixedWidth` the pill is that wide whenever its content fits; the text is
// never cut: a wider content overflows, centred.
Item {
    id: pill
    property string text
    property real size: 11
    property int weight: Font.Medium
    property color foreground: Colors.textSecondary
    property color fill: "transparent"
    property color borderColor: "transparent"
    property bool hasBorder: false
    property real horizontalPadding: 6
    property real verticalPadding: 2
    property real radius: 6
    property string glyph: "" // "", "mac" or "cloud"
    property real fixedWidth: -1 // negative: hug the content

    readonly property real borderWidth: hasBorder ? 1 : 0
    readonly property real contentWidth: row.implicitWidth
    readonly property real frameWidth: fixedWidth >= 0 ? fixedWidth - 2 * (horizontalPadding + borderWidth) : contentWidth

    implicitWidth: Math.max(frameWidth, 0) + 2 * (horizontalPadding + borderWidth)
    implicitHeight: row.implicitHeight + 2 * (verticalPadding + borderWidth)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        radius: pill.radius
        color: pill.fill
        antialiasing: true
    }
    CardBorder {
        visible: pill.hasBorder
        radius: pill.radius
        borderColor: pill.borderColor
    }
    Row {
        id: row
        objectName: "pillContent"
        anchors.centerIn: parent
        spacing: 5
        SymbolIcon {
            objectName: "pillGlyph"
            visible: pill.glyph !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: pill.glyph === "mac" ? "display" : pill.glyph === "cloud" ? "cloud" : ""
            size: pill.glyph === "mac" ? 8 : 8.5
            weight: Font.DemiBold
            color: pill.foreground
        }
        Text {
            objectName: "pillText"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            textFormat: Text.PlainText
            font: Typography.font(pill.size, pill.weight)
            color: pill.foreground
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
}
