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
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Settings navigation")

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
    ChecksWidget {
        x: 13
        width: sidebar.width - 13 - 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 13
        card: sidebar.model.checksCard
    }
}
