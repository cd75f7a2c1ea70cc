import QtQuick
import Parlavent

// The Settings window's left column: the app icon with "Settings", the account row, one button
// per other tab, and the credits card at the foot. Up and down arrows move through the tabs.
Rectangle {
    id: sidebar
    // A SettingsViewModel.
    property QtObject model

    implicitWidth: 255
    color: Colors.sidebarBackground

    Column {
        id: column
        x: 13
        y: 45
        width: sidebar.width - 13 - 12
        spacing: 0

        Row {
            leftPadding: 8
            rightPadding: 8
            bottomPadding: 14
            spacing: 10
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                tile: 32
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Settings")
                font: Typography.font(14, Font.Bold)
                color: Colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        FocusScope {
            id: tabList
            objectName: "settingsTabList"
            width: column.width
            height: tabColumn.implicitHeight
            activeFocusOnTab: true
            focus: true
            // The keys go to the selected tab, which a screen reader announces as the arrows move.
            Accessible.role: Accessible.PageTabList
            Accessible.name: qsTr("Settings navigation")
            // The arrow keys work as soon as the window opens.
            Component.onCompleted: forceActiveFocus()
            Keys.onUpPressed: sidebar.model.step(-1)
            Keys.onDownPressed: sidebar.model.step(1)
            Column {
                id: tabColumn
                width: parent.width
                spacing: 2
                AccountSidebarRow {
                    width: parent.width
                    model: sidebar.model
                    listFocused: tabList.activeFocus
                }
                Item { width: 1; height: 8 }
                Repeater {
                    model: sidebar.model.tabs
                    SettingsTabButton {
                        required property var modelData
                        width: tabColumn.width
                        model: sidebar.model
                        tab: modelData
                        listFocused: tabList.activeFocus
                    }
                }
            }
        }
    }
    // The credits card at the foot, where the window leaves it room below the tabs (a short
    // window, at a large scale, would have it cover the last tabs). Loaded by its file once the
    // card first shows: a sidebar without it compiles none of the card's parts.
    Item {
        objectName: "sidebarChecksPlace"
        x: 13
        width: sidebar.width - 13 - 12
        height: checks.height
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 13
        visible: y >= column.y + column.height + 12
        Loader {
            id: checks
            objectName: "settingsChecksWidget"
            width: parent.width
            readonly property QtObject card: sidebar.model.checksCard
            readonly property bool wanted: card !== null && card.shown
            onWantedChanged: make()
            Component.onCompleted: make()
            function make() {
                if (wanted && source.toString() === "")
                    setSource(Qt.resolvedUrl("../cloud/account/ChecksWidget.qml"), { card: card })
            }
        }
    }
}
