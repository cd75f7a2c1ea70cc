import QtQuick
import Parlavent

// The standalone update card the tray opens under its icon: the card in its frame. It has the
// keyboard; Escape or Ctrl+W closes it (and gives the focus back), Return presses Update.
FocusScope {
    id: view
    property string message: ""
    signal update()
    signal closeRequested()

    objectName: "updateCardWindow"
    implicitWidth: 440
    implicitHeight: card.implicitHeight + 2
    focus: true
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Update Parlavent")
    Keys.onPressed: (event) => {
        if (KeyNames.closesWindow(event.key, event.modifiers)) {
            event.accepted = true
            view.closeRequested()
        }
    }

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
        focus: true
        message: view.message
        ring: Colors.panelBackground
        onUpdate: view.update()
    }
}
