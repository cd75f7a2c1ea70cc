import QtQuick
import Parlavent

// The found release: the icon, which version it is and what taking it does, a link to what
// changed when the feed names one, and "Later" beside the button that takes it.
Rectangle {
    id: prompt
    property QtObject model

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 20 + 16
    color: Colors.windowBackground
    focus: true
    Keys.onEscapePressed: prompt.model.later()

    Row {
        id: content
        x: 20
        y: 20
        width: prompt.width - 40
        spacing: 16

        AppIcon {
            tile: 56
        }
        Column {
            width: parent.width - 56 - parent.spacing
            spacing: 8
            Text {
                objectName: "updateHeadline"
                width: parent.width
                text: prompt.model.headline
                font: Typography.font(14, Font.Bold)
                color: Colors.textPrimary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "updateDetail"
                width: parent.width
                text: prompt.model.detail
                font: Typography.font(12)
                color: Colors.textSecondary
                wrapMode: Text.Wrap
            }
            SettingsLink {
                objectName: "updateNotes"
                visible: prompt.model.hasNotes
                text: qsTr("Release Notes ↗")
                size: 12
                Accessible.description: qsTr("Opens what changed in this version in your default browser.")
                onClicked: prompt.model.openNotes()
            }
            Item {
                width: parent.width
                height: take.height + 6
                Row {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    spacing: 8
                    SettingsButton {
                        objectName: "updateLater"
                        text: qsTr("Later")
                        onClicked: prompt.model.later()
                    }
                    SettingsButton {
                        id: take
                        objectName: "updateTake"
                        prominent: true
                        text: prompt.model.takeLabel
                        onClicked: prompt.model.take()
                    }
                }
            }
        }
    }
}
