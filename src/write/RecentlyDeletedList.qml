import QtQuick
import QtQuick.Controls
import Parlavent

// The deleted drafts of the last 30 days, from this computer and the account: each row with its
// title, the days it has left and its words, Restore and Delete Now… (which asks first). While
// the rows load, three placeholder rows pulse in their place; when the account's list fails, a
// note with "Try Again"; the result of the last restore or deletion above the rows.
// Shown, the list takes the keys and gives them to `backControl` ("Back to Drafts", where a
// screen reader lands too); the keys come back there whenever the control holding them goes (a
// restored row, a retried load). Without a back control they go to "Try Again" after a failed
// load, else to the first row's Restore.
FocusScope {
    id: deletedList
    // A WriteViewModel.
    property QtObject model
    // Where the keys go when the list has no control of its own to offer.
    property Item backControl: null
    // The row whose deletion for good waits for the user's answer.
    property var asked: null
    // The control that asked, which takes the keys back when the question goes.
    property Item askedFrom: null

    onVisibleChanged: if (visible) forceActiveFocus()
    function firstControl() {
        if (backControl)
            return backControl
        if (model.deletedLoadFailed)
            return tryAgain
        const row = rows.count > 0 ? rows.itemAt(0) : null
        return row ? row.restoreButton : null
    }
    // While the list itself holds the keys (on showing, or after their control went), its first
    // control takes them. While the rows load or a row's restore or deletion runs, it keeps them:
    // a second press must not reach another row. A control that hides keeps the keys unless told.
    function handOverFocus() {
        if (!visible)
            return
        const holder = Window.activeFocusItem
        if (holder !== deletedList) {
            if (!holder || holder.visible || !holds(holder))
                return
            deletedList.forceActiveFocus()
        }
        if (model.deletedLoading)
            return
        for (let i = 0; i < rows.count; ++i)
            if (rows.itemAt(i) && rows.itemAt(i).busy)
                return
        const control = firstControl()
        if (control)
            control.forceActiveFocus(Qt.TabFocusReason)
    }
    function holds(item) {
        for (let inner = item; inner; inner = inner.parent)
            if (inner === deletedList)
                return true
        return false
    }
    Window.onActiveFocusItemChanged: Qt.callLater(handOverFocus)
    Connections {
        target: deletedList.model
        function onRecentlyDeletedChanged() { Qt.callLater(deletedList.handOverFocus) }
    }

    Column {
        id: column
        x: 18
        width: deletedList.width - 36
        spacing: 0

        Text {
            topPadding: 10
            bottomPadding: 5
            text: qsTr("Recently Deleted").toUpperCase()
            font: Typography.monospacedFont(9.5)
            color: Colors.textTertiary
            Accessible.role: Accessible.Heading
            Accessible.name: qsTr("Recently Deleted")
        }
        Text {
            objectName: "deletedExplanation"
            width: parent.width
            bottomPadding: 6
            text: deletedList.model.deletedSyncOn
                  ? qsTr("Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.")
                  : qsTr("Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.")
            font: Typography.font(11)
            color: Colors.textTertiary
            wrapMode: Text.Wrap
        }
        FadeIn {
            width: parent.width
            visible: deletedList.model.deletedResult.length > 0
            shown: visible
            Text {
                objectName: "deletedResult"
                width: column.width
                bottomPadding: 6
                text: deletedList.model.deletedResult
                font: Typography.font(11)
                color: Colors.textSecondary
                wrapMode: Text.Wrap
            }
        }
        FadeIn {
            width: parent.width
            visible: deletedList.model.deletedLoadFailed
            shown: visible
            Column {
                objectName: "deletedFailure"
                width: column.width
                spacing: 6
                bottomPadding: 8
                Text {
                    width: parent.width
                    text: qsTr("Recently Deleted in your account didn’t load. Check your connection, then try again.")
                    font: Typography.font(11)
                    color: Colors.warning
                    wrapMode: Text.Wrap
                }
                ReviewButtonStyle {
                    id: tryAgain
                    objectName: "tryAgain"
                    size: "small"
                    text: qsTr("Try Again")
                    onClicked: deletedList.model.loadDeleted()
                }
            }
        }
        // Loading: three made-up rows under the skeleton, in the place of the real ones.
        Column {
            objectName: "deletedPlaceholders"
            visible: deletedList.model.deletedLoading
            width: parent.width
            spacing: 2
            Repeater {
                model: deletedList.model.deletedLoading ? 3 : 0
                Skeleton {
                    objectName: "deletedPlaceholder"
                    width: column.width
                    active: true
                    DeletedRow {
                        width: column.width
                        title: qsTr("A draft’s title")
                        line: qsTr("Its words after the title")
                        daysLeft: deletedList.model.daysLeftText(30)
                    }
                }
            }
        }
        Text {
            objectName: "deletedEmpty"
            visible: !deletedList.model.deletedLoading && !deletedList.model.deletedLoadFailed
                     && deletedList.model.deletedRows.length === 0
            topPadding: 6
            bottomPadding: 6
            text: qsTr("Nothing here.")
            font: Typography.font(11)
            color: Colors.textTertiary
        }
        Column {
            width: parent.width
            spacing: 2
            Repeater {
                id: rows
                model: deletedList.model.deletedRows
                delegate: DeletedRow {
                    required property var modelData
                    objectName: "deletedRow"
                    width: column.width
                    title: modelData.title
                    line: modelData.line
                    daysLeft: modelData.daysLeft
                    busy: modelData.busy
                    onRestore: deletedList.model.restoreDeleted(modelData.id)
                    onDeleteNow: {
                        deletedList.askedFrom = deleteNowButton
                        deletedList.asked = modelData
                    }
                }
            }
        }
    }

    component DeletedRow: Column {
        id: row
        property string title
        property string line
        property string daysLeft
        property bool busy: false
        readonly property Item restoreButton: restore
        readonly property Item deleteNowButton: deleteNow
        signal restore()
        signal deleteNow()

        topPadding: 7
        bottomPadding: 7
        spacing: 2
        Accessible.role: Accessible.ListItem
        Accessible.name: title
        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            font: Typography.font(12.5, Font.DemiBold)
            color: Colors.textPrimary
            elide: Text.ElideRight
        }
        Row {
            width: parent.width
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: row.line.length > 0 ? qsTr("%1, %2").arg(row.daysLeft).arg(row.line) : row.daysLeft
            Text {
                id: days
                objectName: "daysLeft"
                text: row.daysLeft
                font: Typography.tabularDigitsFont(11)
                color: Colors.textSecondary
                Accessible.ignored: true
            }
            Text {
                width: parent.width - days.width - 6
                text: row.line
                textFormat: Text.PlainText
                font: Typography.font(11)
                color: Colors.textTertiary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Row {
            topPadding: 5
            spacing: 6
            enabled: !row.busy
            ReviewButtonStyle {
                id: restore
                objectName: "restore"
                anchors.verticalCenter: parent.verticalCenter
                size: "small"
                text: qsTr("Restore")
                Accessible.name: qsTr("Restore “%1”").arg(row.title)
                onClicked: row.restore()
            }
            ReviewButtonStyle {
                id: deleteNow
                objectName: "deleteNow"
                anchors.verticalCenter: parent.verticalCenter
                size: "small"
                text: qsTr("Delete Now…")
                textColor: Colors.warning
                Accessible.name: qsTr("Delete Now “%1”…").arg(row.title)
                onClicked: row.deleteNow()
            }
            DelayedBusy {
                id: rowBusy
                busy: row.busy
            }
            BusyIndicator {
                objectName: "rowBusy"
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                opacity: rowBusy.shown ? 1 : 0
                // The style's spinner turns (and the window redraws) for as long as it runs.
                running: rowBusy.shown
            }
        }
    }

    // The question before a draft is deleted for good, over the list. Tab keeps to its buttons
    // (`holdsTab` tells the Write window's view; KeyNavigation any other host).
    MouseArea {
        objectName: "deleteConfirmation"
        readonly property bool holdsTab: true
        anchors.fill: parent
        visible: deletedList.asked !== null
        onVisibleChanged: {
            if (visible) {
                cancelButton.forceActiveFocus()
            } else if (deletedList.askedFrom && deletedList.askedFrom.visible && deletedList.askedFrom.enabled) {
                deletedList.askedFrom.forceActiveFocus(Qt.TabFocusReason)
                deletedList.askedFrom = null
            }
        }
        Rectangle {
            anchors.fill: parent
            color: Colors.windowBackground
            opacity: 0.6
        }
        Rectangle {
            id: alert
            x: 12
            y: 40
            width: parent.width - 24
            height: alertColumn.implicitHeight + 28
            radius: 10
            color: Colors.panelBackground
            CardBorder {
                radius: parent.radius
                borderColor: Colors.separator
            }
            Accessible.role: Accessible.AlertMessage
            Accessible.name: confirmTitle.text
            Column {
                id: alertColumn
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 6
                Text {
                    id: confirmTitle
                    objectName: "deleteConfirmationTitle"
                    width: parent.width
                    text: deletedList.asked ? qsTr("Delete “%1” now?").arg(deletedList.asked.title) : ""
                    textFormat: Text.PlainText
                    font: Typography.font(13, Font.DemiBold)
                    color: Colors.textPrimary
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "deleteConfirmationMessage"
                    width: parent.width
                    text: qsTr("It can’t be restored.")
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                    wrapMode: Text.Wrap
                }
                Row {
                    topPadding: 6
                    spacing: 8
                    SettingsButton {
                        id: cancelButton
                        objectName: "confirmCancel"
                        text: qsTr("Cancel")
                        // Tab keeps to the question while it is asked.
                        KeyNavigation.tab: deleteNowButton
                        KeyNavigation.backtab: deleteNowButton
                        // Escape answers the question here instead of closing the window (the
                        // window asks the item with the keys only).
                        Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape }
                        Keys.onEscapePressed: deletedList.asked = null
                        Keys.onReturnPressed: deletedList.asked = null
                        onClicked: deletedList.asked = null
                    }
                    SettingsButton {
                        id: deleteNowButton
                        objectName: "confirmDeleteNow"
                        KeyNavigation.tab: cancelButton
                        KeyNavigation.backtab: cancelButton
                        text: qsTr("Delete Now")
                        destructive: true
                        Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape }
                        Keys.onEscapePressed: deletedList.asked = null
                        Keys.onReturnPressed: clicked()
                        onClicked: {
                            const row = deletedList.asked
                            deletedList.asked = null
                            if (row)
                                deletedList.model.deleteForever(row.id)
                        }
                    }
                }
            }
        }
    }
}
