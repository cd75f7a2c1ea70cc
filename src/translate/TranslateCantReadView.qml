import QtQuick
import Parlavent

// The Translate window's card when nothing of the selection could be read: it points the user
// to Write. `actions` closes the window (close) or opens Write (openWrite). Escape closes.
Item {
    id: view
    objectName: "translateCantRead"
    property var actions

    implicitWidth: 600
    implicitHeight: stack.implicitHeight
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Translate")

    Keys.onEscapePressed: view.actions.close()

    Column {
        id: stack
        width: view.width

        // The action window's title bar.
        Item {
            width: parent.width
            height: 36
            Text {
                objectName: "cantReadTitle"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Translate")
                font: Typography.font(13, Font.DemiBold)
                color: Colors.textPrimary
            }
            CloseButton {
                objectName: "cantReadClose"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                key: KeyNames.escape
                onClicked: view.actions.close()
            }
        }

        FadeIn {
            width: parent.width
            height: status.implicitHeight
            ReviewStatusView {
                id: status
                width: parent.width
                kind: "failure"
                title: qsTr("Can’t read the selection here")
                detail: qsTr("Copy it, then paste it in Write.")
                actions: [{ title: qsTr("Open Write"), prominent: true }]
                onActionRun: view.actions.openWrite()
            }
        }
    }
}
