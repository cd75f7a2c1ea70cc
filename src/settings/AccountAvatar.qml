import QtQuick
import Parlavent

// The round avatar of the account: the e-mail's first letter, upper-cased, or a person symbol
// while no address is known. Hidden from assistive software; the row beside it names the account.
Rectangle {
    id: avatar
    property string email
    property real size: 26
    property color fill: Colors.tagFill
    property color ink: Colors.tagText

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: fill
    Accessible.ignored: true

    Text {
        objectName: "avatarLetter"
        anchors.centerIn: parent
        visible: avatar.email !== ""
        text: avatar.email.length > 0 ? avatar.email.charAt(0).toUpperCase() : ""
        textFormat: Text.PlainText
        font: Typography.font(avatar.size * 0.42, Font.DemiBold)
        color: avatar.ink
    }
    SymbolIcon {
        objectName: "avatarSymbol"
        anchors.centerIn: parent
        visible: avatar.email === ""
        name: "person"
        size: avatar.size * 0.42
        weight: Font.Medium
        color: avatar.ink
    }
}
