import QtQuick
import Parlavent

// The update card in a card of its own over another app, with its close button; the badge
// menu's "Update Parlavent…" opens it.
Item {
    id: view
    property string message: ""
    // The panel never takes the focus: Tab and Shift+Tab, taken from the app beneath, step
    // through these buttons; the one reached draws the ring and Return presses it.
    readonly property var actions: ["update", "close"]
    property string reachedAction: ""
    readonly property string reachedName: reachedAction === "update" ? card.updateText
                                         : reachedAction === "close" ? closeButton.label : ""
    signal update()
    signal closeRequested()

    function pressReached() {
        if (reachedAction === "update")
            update()
        else if (reachedAction === "close")
            closeRequested()
    }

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
        updateReached: view.reachedAction === "update"
        onUpdate: view.update()
    }
    CloseButton {
        id: closeButton
        objectName: "updateClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 7
        label: qsTr("Close")
        tint: Colors.textTertiary
        key: KeyNames.escape
        onClicked: view.closeRequested()
        FocusRing {
            cornerRadius: 5
            shown: view.reachedAction === "close"
        }
    }
}
