import QtQuick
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
            // Keyed on the tab: a new tab builds its panel afresh. Each kind of tab loads by its
            // file when it first shows, so opening Settings compiles the tab shown and no other.
            property string tab: view.model.selectedTab
            onTabChanged: show()
            Component.onCompleted: show()
            function show() {
                // The models tab is never in the sidebar: only a view that sets this tab shows it.
                const cloudAI = tab === "models" ? view.model.panelProperties("models").cloudAI : null
                if (cloudAI)
                    setSource(Qt.resolvedUrl("models/ModelsView.qml"), { cloudAI: cloudAI })
                else if (tab === "account" || tab === "apps")
                    setSource(Qt.resolvedUrl(tab === "account" ? "SettingsAccountTab.qml" : "SettingsAppsTab.qml"),
                              { model: view.model })
                else
                    setSource(Qt.resolvedUrl("SettingsOtherTab.qml"), { model: view.model, tab: tab })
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
}
