import QtQuick
import QtQuick.Controls
import Parlavent

// Write's list of drafts: the search field, the drafts in sections by age (or one counted section
// for a search), each row with its title, a line of text and its date; the open draft is marked.
// At the foot, "Recently Deleted" shows the deleted drafts in place of the list.
Rectangle {
    id: sidebar
    // A WriteViewModel.
    property QtObject model

    implicitWidth: 260
    color: Colors.sidebarBackground
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Drafts")

    Row {
        id: header
        x: 12
        y: 10
        height: 28
        spacing: 4
        WriteToolButton {
            objectName: "hideSidebar"
            symbol: "sidebar.left"
            label: qsTr("Hide Sidebar")
            onActivated: sidebar.model.showsSidebar = false
        }
    }

    TextField {
        id: search
        objectName: "search"
        visible: !sidebar.model.showsRecentlyDeleted
        x: 12
        y: header.y + header.height + 6
        width: sidebar.width - 24
        placeholderText: qsTr("Search")
        // Drawn in the app's appearance rather than the style's light field.
        color: Colors.textPrimary
        placeholderTextColor: Colors.textMuted
        selectionColor: Colors.selectedText
        selectedTextColor: Colors.textPrimary
        background: Rectangle {
            objectName: "searchBackground"
            implicitHeight: 26
            radius: 6
            color: Colors.panelFieldFill
            border.width: search.activeFocus ? 2 : 1
            border.color: search.activeFocus ? Colors.accent : Colors.panelFieldBorder
        }
        text: sidebar.model.query
        onTextEdited: sidebar.model.query = text
        // Escape clears a search here instead of closing the window.
        Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape && text.length > 0 }
        Keys.onEscapePressed: event => {
            if (text.length > 0) {
                sidebar.model.query = ""
                event.accepted = true
            } else {
                event.accepted = false
            }
        }
        Accessible.name: qsTr("Search drafts")
    }

    ListView {
        id: list
        objectName: "draftList"
        visible: !sidebar.model.showsRecentlyDeleted
        anchors.top: search.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        width: sidebar.width
        clip: true
        activeFocusOnTab: true
        // One Tab stop: the arrows move the open draft, which draws the ring while the list has the keys.
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Drafts")
        // Rows are built as they scroll into view; the open draft's row is kept in view.
        model: sidebar.model.rows
        currentIndex: sidebar.model.rows.currentRow
        keyNavigationEnabled: false
        highlightMoveDuration: 0
        Keys.onUpPressed: event => { event.accepted = sidebar.model.moveSelection(-1) }
        Keys.onDownPressed: event => { event.accepted = sidebar.model.moveSelection(1) }
        Keys.onDeletePressed: sidebar.model.deleteCurrent()
        section.property: "section"
        section.delegate: SidebarSectionTitle {
            required property string section
            text: section
        }
        // A search without a match still says so in its section's title.
        header: Loader {
            active: sidebar.model.rows.emptySection.length > 0
            sourceComponent: SidebarSectionTitle {
                text: sidebar.model.rows.emptySection
            }
        }
        delegate: Item {
            id: row
            required property string draftID
            required property string title
            required property string line
            required property string date
            required property bool selected
            required property bool changedTwice
            objectName: "draftRow"
            width: list.width
            height: rowBox.height
            Accessible.role: Accessible.ListItem
            Accessible.name: title
            Accessible.selected: selected
            Rectangle {
                id: rowBox
                x: 8
                width: list.width - 16
                height: rowColumn.implicitHeight + 12
                radius: 6
                color: row.selected ? Colors.sidebarSelection : rowHover.hovered ? Colors.sidebarHover : "transparent"
                Column {
                    id: rowColumn
                    x: 8
                    y: 6
                    width: rowBox.width - 16
                    spacing: 2
                    Row {
                        width: parent.width
                        spacing: 6
                        Text {
                            objectName: "rowTitle"
                            width: parent.width - date.implicitWidth - 6
                            text: row.title
                            font: Typography.font(12.5, Font.DemiBold)
                            color: Colors.textPrimary
                            elide: Text.ElideRight
                        }
                        Text {
                            id: date
                            objectName: "rowDate"
                            text: row.date
                            font: Typography.font(11)
                            color: Colors.textTertiary
                        }
                    }
                    Text {
                        objectName: "rowConflict"
                        visible: row.changedTwice
                        text: qsTr("Changed in two places")
                        font: Typography.font(11, Font.Medium)
                        color: Colors.warning
                    }
                    Text {
                        objectName: "rowLine"
                        width: parent.width
                        visible: text.length > 0
                        text: row.line
                        textFormat: Text.StyledText
                        linkColor: Colors.accent
                        font: Typography.font(11.5)
                        color: Colors.textSecondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                HoverHandler {
                    id: rowHover
                }
                TapHandler {
                    onTapped: {
                        list.forceActiveFocus()
                        sidebar.model.select(row.draftID)
                    }
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: rowMenu.popup()
                }
                Menu {
                    id: rowMenu
                    // The style's menu in the app's appearance (its outline is the window's
                    // colour, darkened).
                    palette.window: Colors.controlBorderHover
                    palette.base: Colors.panelBackground
                    palette.text: Colors.textPrimary
                    palette.highlight: Colors.accent
                    palette.highlightedText: Colors.onAccent
                    MenuItem {
                        text: qsTr("Delete")
                        onTriggered: sidebar.model.deleteDraft(row.draftID)
                    }
                }
                FocusRing {
                    objectName: "draftRowRing"
                    cornerRadius: 6
                    shown: list.activeFocus && row.selected
                }
            }
        }
        // Made at once: this view loads the style's controls anyway, and a view in a widget draws
        // no frame that a deferred bar could wait for.
        FlickableScrollBarControl {
            objectName: "draftsScrollBar"
            flickable: list
        }
    }

    component SidebarSectionTitle: Text {
        objectName: "sectionTitle"
        x: 16
        topPadding: 8
        bottomPadding: 4
        font: Typography.font(11, Font.DemiBold)
        color: Colors.textSecondary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // What held the keys before Recently Deleted opened; they go back there when it closes.
    property Item focusBeforeTrash: null
    function toggleRecentlyDeleted() {
        const opening = !model.showsRecentlyDeleted
        if (opening)
            focusBeforeTrash = Window.activeFocusItem
        const held = !opening && (deletedList.activeFocus || trashButton.activeFocus)
        model.showsRecentlyDeleted = opening
        if (held) {
            const back = focusBeforeTrash && focusBeforeTrash.visible && focusBeforeTrash.enabled ? focusBeforeTrash : trashButton
            back.forceActiveFocus(Qt.TabFocusReason)
        }
        if (!opening)
            focusBeforeTrash = null
    }

    RecentlyDeletedList {
        id: deletedList
        objectName: "recentlyDeleted"
        backControl: trashButton
        visible: sidebar.model.showsRecentlyDeleted
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        width: sidebar.width
        model: sidebar.model
    }

    // The Recently Deleted entry, then whether drafts go to the account and how many hold text.
    Column {
        id: footer
        anchors.bottom: parent.bottom
        width: sidebar.width
        Item {
            width: parent.width
            height: 38
            ReviewButtonStyle {
                id: trashButton
                objectName: "recentlyDeletedButton"
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                size: "small"
                text: sidebar.model.showsRecentlyDeleted ? qsTr("Back to Drafts") : qsTr("Recently Deleted")
                Accessible.description: qsTr("Drafts deleted in the last 30 days. You can restore them.")
                onClicked: sidebar.toggleRecentlyDeleted()
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Colors.separator
        }
        Row {
            x: 12
            height: 38
            spacing: 8
            Pill {
                objectName: "whereDraftsAre"
                anchors.verticalCenter: parent.verticalCenter
                text: sidebar.model.syncsDrafts ? qsTr("In your account") : qsTr("On this computer")
                glyph: sidebar.model.syncsDrafts ? "cloud" : "mac"
                size: 10.5
                weight: Font.DemiBold
                horizontalPadding: 7
                verticalPadding: sidebar.model.syncsDrafts ? 1 : 2
                radius: 4
                foreground: sidebar.model.syncsDrafts ? Colors.slate : Colors.accent
                fill: sidebar.model.syncsDrafts ? "transparent" : Colors.accentWash
                hasBorder: sidebar.model.syncsDrafts
                borderColor: Colors.slateTint
            }
            Text {
                objectName: "draftCount"
                anchors.verticalCenter: parent.verticalCenter
                text: sidebar.model.draftCount
                font: Typography.tabularDigitsFont(11)
                color: Colors.textTertiary
            }
        }
    }
}
