import QtQuick
import QtQuick.Controls
import Parlavent

// The bar above the draft: the sidebar button while the sidebar is hidden, the draft's title and
// whether it is saved, the Auto-check switch (turning it on may first ask "Turn on Auto-check?" with "Use for all my
// drafts", under the bar; Cancel and Escape change nothing), a new draft and deleting the open
// draft.
Rectangle {
    id: toolbar
    // A WriteViewModel.
    property QtObject model

    implicitHeight: 44 + (prompt.open ? prompt.height : 0)
    color: Colors.windowBackground

    Row {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: (44 - height) / 2
        spacing: 8
        WriteToolButton {
            id: showSidebar
            objectName: "showSidebar"
            visible: !toolbar.model.showsSidebar
            symbol: "sidebar.left"
            label: qsTr("Show Sidebar")
            onActivated: toolbar.model.showsSidebar = true
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            Text {
                objectName: "draftTitle"
                anchors.verticalCenter: parent.verticalCenter
                // What the buttons on either side leave, 16 pt clear of the trailing ones.
                width: Math.min(implicitWidth, Math.max(0, trailing.x - 16 - leading.x - (showSidebar.visible ? showSidebar.width + leading.spacing : 0)
                                                           - (saveState.visible ? 7 + saveState.width : 0)))
                text: toolbar.model.draftTitle
                font: Typography.font(13, Font.DemiBold)
                color: Colors.textPrimary
                elide: Text.ElideRight
            }
            // Whether the draft is on disk: "Not saved" after a failed save (the banner says
            // why), else a spinner while it saves and a check mark once saved.
            Item {
                id: saveState
                objectName: "saveState"
                anchors.verticalCenter: parent.verticalCenter
                visible: toolbar.model.showsSaveState
                width: toolbar.model.hasSaveFailure ? notSaved.implicitWidth : 16
                height: 16
                Accessible.role: Accessible.StaticText
                Accessible.name: toolbar.model.hasSaveFailure ? notSaved.text : savingBusy.shown ? qsTr("Saving") : qsTr("Saved")
                DelayedBusy {
                    id: savingBusy
                    busy: toolbar.model.saving
                    failed: false
                }
                Text {
                    id: notSaved
                    objectName: "notSaved"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: toolbar.model.hasSaveFailure
                    text: qsTr("Not saved")
                    font: Typography.font(11)
                    color: Colors.warning
                    Accessible.ignored: true
                }
                BusyIndicator {
                    objectName: "saving"
                    anchors.fill: parent
                    visible: !toolbar.model.hasSaveFailure && savingBusy.shown
                    running: visible
                    Accessible.ignored: true
                }
                SymbolIcon {
                    objectName: "saved"
                    anchors.centerIn: parent
                    visible: !toolbar.model.hasSaveFailure && !savingBusy.shown
                    name: "checkmark.circle.fill"
                    size: 11
                    color: Colors.textTertiary
                }
            }
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: (44 - height) / 2
        spacing: 6
        SettingsSwitch {
            id: autoCheck
            objectName: "autoCheck"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Auto-check")
            checked: toolbar.model.underlinesOn
            onToggled: on => {
                if (!on)
                    toolbar.model.setUnderlines(false, false)
                else if (toolbar.model.offersUseForAll())
                    prompt.open = true
                else
                    toolbar.model.setUnderlines(true, false)
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Auto-check")
            font: Typography.font(12)
            color: Colors.textSecondary
            Accessible.ignored: true
        }
        WriteToolButton {
            objectName: "newDraft"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "square.and.pencil"
            label: qsTr("New Draft")
            help: qsTr("New Draft (Ctrl+N)")
            onActivated: toolbar.model.newDraft()
        }
        WriteToolButton {
            objectName: "deleteDraft"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "trash"
            label: qsTr("Delete Draft")
            onActivated: toolbar.model.deleteCurrent()
        }
    }

    Rectangle {
        y: 43
        width: parent.width
        height: 1
        color: Colors.separator
    }

    // The question before turning Auto-check on, under the bar (the bar grows to hold it).
    Rectangle {
        id: prompt
        objectName: "autoCheckPrompt"
        property bool open: false
        visible: open
        y: 44
        width: toolbar.width
        height: promptColumn.implicitHeight + 24
        color: Colors.panelBackground
        Keys.onEscapePressed: close()
        // Escape answers the question here instead of closing the window. A key's override goes
        // to the focused item alone, so each control of the question takes it too.
        Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape }
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Turn on Auto-check?")
        onOpenChanged: if (open) {
            useForAll.checked = false
            promptText.text = toolbar.model.autoCheckPromptText()
            turnOn.forceActiveFocus(Qt.TabFocusReason)
        }
        // The keys go back to the switch that asked, with its ring, rather than to nothing.
        function close() {
            let held = false
            for (let item = Window.activeFocusItem; item && !held; item = item.parent)
                held = item === prompt
            open = false
            if (held)
                autoCheck.forceActiveFocus(Qt.TabFocusReason)
        }
        Column {
            id: promptColumn
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 8
            Text {
                text: qsTr("Turn on Auto-check?")
                font: Typography.font(13, Font.DemiBold)
                color: Colors.textPrimary
            }
            Text {
                id: promptText
                objectName: "autoCheckPromptText"
                width: parent.width
                wrapMode: Text.Wrap
                font: Typography.font(11.5)
                color: Colors.textSecondary
            }
            CheckBox {
                id: useForAll
                objectName: "useForAll"
                Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape }
                text: qsTr("Use for all my drafts")
                // The style's box and label in the app's appearance (its outline is the window's
                // colour, darkened).
                palette.window: Colors.controlBorderHover
                palette.windowText: Colors.textPrimary
                palette.base: Colors.fieldBackground
                palette.text: Colors.textPrimary
                palette.highlight: Colors.accent
            }
            Row {
                spacing: 8
                ReviewButtonStyle {
                    objectName: "promptCancel"
                    Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape }
                    size: "small"
                    text: qsTr("Cancel")
                    onClicked: prompt.close()
                }
                ReviewButtonStyle {
                    id: turnOn
                    objectName: "turnOn"
                    Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape }
                    size: "small"
                    isProminent: true
                    text: qsTr("Turn On")
                    onClicked: {
                        toolbar.model.setUnderlines(true, useForAll.checked)
                        prompt.close()
                    }
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Colors.separator
        }
    }
}
