import QtQuick
import QtQuick.Controls
import Parlavent

// The deleted drafts of the last 30 days, from this computer and the account: each row with its
// title, a line of text, the days it has left, Restore and Delete Now. While the account's list
// loads, a spinner (after 0.3 s); when it fails, a note with "Try Again"; the result of the last
// restore or deletion under the list.
Item {
    id: deletedList
    // A WriteViewModel.
    property QtObject model

    DelayedBusy {
        id: busyGate
        busy: deletedList.model.deletedLoading
    }

    Column {
        id: column
        x: 12
        width: deletedList.width - 24
        spacing: 8

        Text {
            text: qsTr("Recently Deleted")
            font: Typography.font(13, Font.DemiBold)
            color: Colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            text: qsTr("Drafts stay here for 30 days before they’re deleted for good.")
            font: Typography.font(11)
            color: Colors.textSecondary
            wrapMode: Text.Wrap
        }
        BusyIndicator {
            objectName: "deletedSpinner"
            visible: busyGate.shown
            // The style's spinner turns (and the window redraws) for as long as it runs, shown or not.
            running: visible
            width: 20
            height: 20
        }
        Row {
            objectName: "deletedFailure"
            visible: deletedList.model.deletedLoadFailed
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Couldn’t load the account’s deleted drafts.")
                font: Typography.font(11)
                color: Colors.warning
            }
            ReviewButtonStyle {
                objectName: "tryAgain"
                size: "small"
                text: qsTr("Try Again")
                onClicked: deletedList.model.loadDeleted()
            }
        }
        Text {
            objectName: "deletedEmpty"
            visible: !deletedList.model.deletedLoading && deletedList.model.deletedRows.length === 0
            text: qsTr("No deleted drafts")
            font: Typography.font(11.5)
            color: Colors.textTertiary
        }
        Repeater {
            model: deletedList.model.deletedRows
            delegate: Column {
                id: row
                required property var modelData
                objectName: "deletedRow"
                width: column.width
                spacing: 2
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.title
                Text {
                    width: parent.width
                    text: row.modelData.title
                    font: Typography.font(12.5, Font.DemiBold)
                    color: Colors.textPrimary
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    text: row.modelData.line
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                    elide: Text.ElideRight
                }
                Row {
                    spacing: 8
                    Text {
                        objectName: "daysLeft"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.daysLeft
                        font: Typography.font(11)
                        color: Colors.textTertiary
                    }
                    ReviewButtonStyle {
                        objectName: "restore"
                        size: "small"
                        text: qsTr("Restore")
                        enabled: !row.modelData.busy
                        onClicked: deletedList.model.restoreDeleted(row.modelData.id)
                    }
                    ReviewButtonStyle {
                        objectName: "deleteNow"
                        size: "small"
                        text: qsTr("Delete Now")
                        enabled: !row.modelData.busy
                        onClicked: deletedList.model.deleteForever(row.modelData.id)
                    }
                }
            }
        }
        Text {
            objectName: "deletedResult"
            width: parent.width
            visible: text.length > 0
            text: deletedList.model.deletedResult
            font: Typography.font(11)
            color: Colors.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
