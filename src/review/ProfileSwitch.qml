import QtQuick
import Parlavent

// The compact menu button with the writing profile a check used; a press opens the profile
// menu (built by the review model, under `menuTitle`) hanging 4 points below the button. It
// stays highlighted while that menu is open, so the menu reads as the button's own.
TapButton {
    id: profileSwitch
    property string name
    property string menuTitle
    property QtObject review: null // the model that builds the menu
    readonly property bool highlighted: hover.hovered || anchor.isOpen
    readonly property alias menuAnchor: anchor

    objectName: "profileSwitch"
    implicitWidth: row.implicitWidth + 16
    implicitHeight: 22
    ringRadius: 5
    Accessible.name: qsTr("Profile: %1").arg(name)
    Accessible.description: qsTr("Checks the same text again with another profile.")
    onActivated: open()

    function open() {
        if (review)
            review.openProfileMenu(anchor, menuTitle)
    }

    MenuAnchor {
        id: anchor
        view: profileSwitch
    }
    Rectangle {
        anchors.fill: parent
        radius: 5
        color: profileSwitch.highlighted ? Colors.controlFill : "transparent"
        CardBorder {
            visible: profileSwitch.highlighted
            radius: parent.radius
            borderColor: Colors.controlBorder
        }
    }
    Row {
        id: row
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Text {
            objectName: "profileName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 220)
            text: profileSwitch.name
            textFormat: Text.PlainText
            font: Typography.font(12)
            color: Colors.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: 7.5
            weight: Font.Bold
            color: Colors.textSecondary
        }
    }
    HoverHandler {
        id: hover
    }
}
