import QtQuick
import Parlavent

// The account's round avatar: the e-mail's first letter, or a person glyph while the e-mail is
// not known yet. Decorative: the account card speaks for it.
Rectangle {
    id: avatar
    property string email
    property real size: 36
    property color fill: Colors.accent
    property color ink: Colors.onAccent

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: fill
    antialiasing: true
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        visible: avatar.email.length > 0
        text: avatar.email.length > 0 ? avatar.email.charAt(0).toUpperCase() : ""
        font: Typography.font(0.42 * avatar.size, Font.DemiBold)
        color: avatar.ink
    }
    SymbolIcon {
        anchors.centerIn: parent
        visible: avatar.email.length === 0
        name: "person"
        size: 0.42 * avatar.size
        weight: Font.Medium
        color: avatar.ink
    }
}
