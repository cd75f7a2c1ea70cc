import QtQuick
import Parlavent

// The update card in a card of its own over another app, with its close button; the badge
// menu's "Update Parlavent…" opens it.
Item {
    id: view
    property string message: ""
    signal update()
    signal closeRequested()

    objectName: "inline.updateCard"
    implicitWidth: 440
    implicitHeight: card.implicitHeight + 2
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Update Parlavent")

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        antialiasing: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
    }
    UpdateCard {
        id: card
        x: 1
        y: 1
        width: 438
        message: view.message
        ring: Colors.panelBackground
        onUpdate: view.update()
    }
    CloseButton {
        objectName: "updateClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 7
        label: qsTr("Close")
        tint: Colors.textTertiary
        key: KeyNames.escape
        onClicked: view.closeRequested()
    }
}
