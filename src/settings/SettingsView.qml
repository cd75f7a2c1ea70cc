import QtQuick
import QtQuick.Controls
import Parlavent

// The Settings window's content: the tab sidebar on the left, and on the right the selected
// tab's title and subtitle over its panel. Changing the tab replaces the panel (and its own view
// state) and fades the new one in.
Rectangle {
    id: view
    // A SettingsViewModel.
    required property QtObject model
    // Escape or Ctrl+W that no control took: the window closes.
    signal closeRequested()

    Keys.onPressed: (event) => {
        if (KeyNames.closesWindow(event.key, event.modifiers)) {
            event.accepted = true
            view.closeRequested()
        }
    }
    implicitWidth: 940
    implicitHeight: 620
    color: Colors.windowBackground

    SettingsSidebar {
        id: sidebar
        width: 255
        height: view.height
        model: view.model
    }
    Rectangle {
        id: divider
        x: sidebar.width
        width: 1
        height: view.height
        color: Colors.separator
    }
    Item {
        id: detail
        x: divider.x + 1
        width: view.width - x
        height: view.height

        Item {
            id: header
            width: detail.width
            height: Math.max(30, headerRow.implicitHeight) + 17 + 16
            Text {
                objectName: "settings.title"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                text: view.model.title
                textFormat: Text.PlainText
                font: Typography.font(17, Font.Bold)
                color: Colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                id: headerRow
                objectName: "settings.subtitle"
                anchors.right: parent.right
                anchors.rightMargin: 21
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: view.model.subtitle
                textFormat: Text.PlainText
                font: Typography.font(11.5)
                color: Colors.textMuted
            }
        }
        Rectangle {
            id: rule
            y: header.height
            width: detail.width
            height: 1
            color: Colors.separator
        }
        Loader {
            id: panel
            objectName: "settingsPanel"
            y: rule.y + 1
            width: detail.width
            height: detail.height - y
            // Keyed on the tab: a new tab builds its panel afresh.
            property string tab: view.model.selectedTab
            // The models tab is never in the sidebar: only a view that sets this tab shows it.
            sourceComponent: tab === "account" ? accountTab : tab === "apps" ? appsTab
                           : tab === "models" && view.model.panelProperties("models").cloudAI ? modelsTab : otherTab
            onTabChanged: {
                active = false
                active = true
            }
            onLoaded: if (!Motion.drawsStill) fade.restart()
            NumberAnimation {
                id: fade
                target: panel.item
                property: "opacity"
                from: 0
                to: 1
                duration: 160
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.22, 1, 0.36, 1, 1, 1]
            }
        }
    }

    Component {
        id: accountTab
        Flickable {
            contentHeight: accountPanel.implicitHeight + 18 + 19
            clip: true
            ScrollBar.vertical: ScrollBar {}
            AccountPanel {
                id: accountPanel
                x: 20
                y: 18
                width: panel.width - 20 - 21
                model: view.model.accountPanel
                sync: view.model.syncSection
            }
        }
    }
    Component {
        id: appsTab
        Flickable {
            id: appsScroll
            contentHeight: appsPanel.implicitHeight + 16 + 17
            clip: true
            ScrollBar.vertical: ScrollBar {}
            AppsPanel {
                id: appsPanel
                x: 20
                y: 16
                width: panel.width - 20 - 21
                model: view.model.appsPanel
                // Centres the requested row in the visible area.
                // After the panel has laid out its rows.
                onRowRequested: row => Qt.callLater(() => {
                    const centre = appsPanel.y + row.y + row.height / 2
                    appsScroll.contentY = Math.max(0, Math.min(appsScroll.contentHeight - appsScroll.height,
                                                               centre - appsScroll.height / 2))
                })
            }
        }
    }
    Component {
        id: modelsTab
        // The AI services panel scrolls itself.
        ModelsView {
            width: panel.width
            height: panel.height
            cloudAI: view.model.panelProperties("models").cloudAI
        }
    }
    Component {
        id: otherTab
        Flickable {
            contentHeight: otherColumn.implicitHeight + 18 + 19
            clip: true
            ScrollBar.vertical: ScrollBar {}
            Column {
                id: otherColumn
                x: 20
                y: 18
                width: panel.width - 20 - 21
                spacing: 14
                // The appearance choice heads the General tab.
                AppearancePanel {
                    width: otherColumn.width
                    visible: panel.tab === "general"
                    model: view.model
                }
                Loader {
                    id: plugged
                    width: otherColumn.width
                    readonly property var component: view.model.panelComponent(panel.tab)
                    sourceComponent: component ? component : placeholder
                    onLoaded: {
                        if (!component)
                            return
                        const properties = view.model.panelProperties(panel.tab)
                        for (const name in properties)
                            item[name] = properties[name]
                    }
                }
                SettingsFooter {
                    width: otherColumn.width
                    visible: panel.tab === "about"
                    model: view.model
                }
            }
        }
    }
    Component {
        id: placeholder
        SettingsPanelPlaceholder {
            title: view.model.title
        }
    }
}
