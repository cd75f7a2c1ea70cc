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

    // Only the shown one is made: a hidden letter would still load its font (a size and weight of
    // its own) and a hidden symbol still draw its image, in a window's first frame.
    Loader {
        anchors.centerIn: parent
        active: avatar.email !== ""
        sourceComponent: Text {
            objectName: "avatarLetter"
            text: avatar.email.charAt(0).toUpperCase()
            textFormat: Text.PlainText
            font: Typography.font(avatar.size * 0.42, Font.DemiBold)
            color: avatar.ink
        }
    }
    SymbolIcon {
        objectName: "avatarSymbol"
        anchors.centerIn: parent
        visible: avatar.email === ""
        name: visible ? "person" : ""
        size: avatar.size * 0.42
        weight: Font.Medium
        color: avatar.ink
    }
}
