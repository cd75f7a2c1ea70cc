import QtQuick
import Parlavent

// The General tab under the appearance choice: the interface language, the Accessibility
// permission and start at login, and automatic updates when the build has an update feed.
Column {
    id: panel
    // A GeneralPanelModel.
    property QtObject model

    spacing: 14

    PanelCard {
        verticalPadding: 15
        Column {
            width: panel.width - 34
            spacing: 10
            Item {
                width: parent.width
                height: Math.max(languageText.implicitHeight, languageMenu.height)
                SettingsRowText {
                    id: languageText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - languageMenu.width - 16
                    title: qsTr("Language")
                    detail: qsTr("Only Parlavent\u2019s menus and windows. It checks every language you write in either way.")
                }
                FieldMenu {
                    id: languageMenu
                    objectName: "general.language"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 220
                    look: "control"
                    options: panel.model.languageOptions.map((label, index) => index)
                    selection: panel.model.languageIndex
                    title: function(index) { return panel.model.languageOptions[index] }
                    placeholder: qsTr("Choose\u2026")
                    label: qsTr("Language")
                    onSelected: index => panel.model.chooseLanguage(index)
                }
            }
            Item {
                width: parent.width
                visible: panel.model.languageNote !== ""
                height: Math.max(note.implicitHeight, relaunch.height)
                Text {
                    id: note
                    objectName: panel.model && panel.model.askingRelaunch ? "general.language.ask" : "general.language.next"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (panel.model && panel.model.askingRelaunch ? later.width + relaunch.width + 20 : 0)
                    text: panel.model.languageNote
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                }
                SettingsButton {
                    id: later
                    objectName: "general.language.later"
                    anchors.right: relaunch.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: panel.model.askingRelaunch
                    text: qsTr("Later")
                    onClicked: panel.model.later()
                }
                SettingsButton {
                    id: relaunch
                    objectName: "general.language.relaunch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: panel.model.askingRelaunch
                    prominent: true
                    text: qsTr("Relaunch Now")
                    onClicked: panel.model.relaunchNow()
                }
            }
        }
    }

    PanelCard {
        verticalPadding: 3
        Column {
            width: panel.width - 34
            AccessibilityStatusRow {
                width: parent.width
                visible: panel.model.accessibilityRow !== null
                model: panel.model.accessibilityRow
            }
            Rectangle {
                width: parent.width
                height: 1
                visible: panel.model.accessibilityRow !== null
                color: Colors.separator
            }
            SettingsSwitchRow {
                id: launchRow
                objectName: "general.launchAtLogin"
                title: qsTr("Run on startup")
                detail: panel.model.launchAtLoginDetail
                checked: panel.model.launchesAtLogin
                onToggled: on => panel.model.launchesAtLogin = on
                Accessible.role: Accessible.Grouping
                Accessible.name: title
                Accessible.description: panel.model.launchesAtLogin ? qsTr("On") : qsTr("Off")
                property bool toldShown: false
                function tellShown() {
                    if (panel.model && !toldShown) {
                        toldShown = true
                        panel.model.launchAtLoginShown()
                    }
                }
                Connections {
                    target: panel
                    function onModelChanged() { launchRow.tellShown() }
                }
                Component.onCompleted: tellShown()
                Component.onDestruction: if (panel.model && toldShown) panel.model.launchAtLoginHidden()
            }
        }
    }

    PanelCard {
        visible: panel.model.showsUpdates
        verticalPadding: 3
        SettingsSwitchRow {
            objectName: "general.automaticUpdates"
            width: panel.width - 34
            title: qsTr("Check for updates automatically")
            detail: qsTr("Parlavent tells you when an update is ready. You choose when to install it.")
            checked: panel.model.automaticUpdates
            onToggled: on => panel.model.automaticUpdates = on
        }
    }

    component PanelCard: Card {
        width: panel.width
        fill: Colors.sectionFill
        borderColor: Colors.separator
        horizontalPadding: 16
        radius: 10
    }
}
