import QtQuick
import Parlavent

// The Account tab's Sync section: the status of profile sync with "Sync Now", the switches for
// writing profiles and Write drafts, the cut notice and the footnote.
Column {
    id: section
    // A SyncSectionModel.
    property QtObject model

    spacing: 7

    Item {
        width: section.width
        height: syncNow.implicitHeight
        Text {
            x: 2
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Sync")
            font: Typography.font(12.5, Font.Bold)
            color: Colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 2
            spacing: 8
            DelayedBusy {
                id: busy
                busy: section.model.syncing
                failed: section.model.failed
            }
            Text {
                objectName: "syncStatus"
                anchors.verticalCenter: parent.verticalCenter
                text: busy.shown ? section.model.syncingText : section.model.settledText
                textFormat: Text.PlainText
                font: Typography.font(11)
                color: Colors.textMuted
            }
            SettingsButton {
                id: syncNow
                objectName: "syncNow"
                text: qsTr("Sync Now")
                enabled: !section.model.isBusy
                onClicked: section.model.syncNow()
            }
        }
    }
    Card {
        width: section.width
        fill: Colors.sectionFill
        borderColor: Colors.separator
        horizontalPadding: 16
        verticalPadding: 2
        radius: 10
        Column {
            width: section.width - 34
            SettingsSwitchRow {
                objectName: "syncProfilesRow"
                title: qsTr("Writing profiles")
                detail: qsTr("Each computer keeps its own default.")
                checked: section.model.syncsProfiles
                onToggled: on => section.model.syncsProfiles = on
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Colors.separator
            }
            SettingsSwitchRow {
                objectName: "syncDraftsRow"
                title: qsTr("Write")
                detail: qsTr("Your drafts, on all your devices and the web.")
                checked: section.model.syncsDrafts
                onToggled: on => section.model.syncsDrafts = on
            }
        }
    }
    Text {
        objectName: "shortenedNotice"
        visible: text !== ""
        x: 2
        width: section.width - 4
        wrapMode: Text.Wrap
        text: section.model.shortenedNotice
        textFormat: Text.PlainText
        font: Typography.font(11)
        color: Colors.textSecondary
    }
    Text {
        x: 2
        width: section.width - 4
        wrapMode: Text.Wrap
        text: qsTr("Turn one off to keep it on this computer only.")
        font: Typography.font(11)
        color: Colors.textMuted
    }
}
