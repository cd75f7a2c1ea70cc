import QtQuick
import Parlavent

// One tab of the Settings sidebar: the coloured icon tile and the title, on the selected or
// hovered row colour.
Item {
    id: button
    // A SettingsViewModel and one of its tabs.
    property QtObject model
    property var tab
    readonly property bool selected: model.selectedTab === tab.id
    // The tab list holds the keys, on its selected tab: the selected tab draws the focus ring.
    property bool listFocused: false

    objectName: "settings.tab." + tab.id
    implicitHeight: 33
    // The selected tab holds the list's focus, so that a screen reader hears each tab as the arrows
    // select it: taken straight from the tab before it (never by a binding, which would hand it
    // back to the list in between, read between every two tabs).
    Component.onCompleted: focus = selected
    onSelectedChanged: if (selected) focus = true
    Accessible.role: Accessible.PageTab
    Accessible.name: tab.title
    Accessible.description: tab.hint
    Accessible.selected: selected
    Accessible.onPressAction: button.model.select(button.tab.id)

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: button.selected ? Colors.sidebarSelection : hover.hovered ? Colors.sidebarHover : "transparent"
    }
    Row {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 19
            height: 19
            radius: 5
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: button.tab.from < 0 ? Colors.success : Colors.rgb(button.tab.from) }
                GradientStop { position: 1; color: Colors.rgb(button.tab.to) }
            }
            SymbolIcon {
                anchors.centerIn: parent
                name: button.tab.symbol
                size: 10
                weight: Font.DemiBold
                color: Colors.rgb(0xFFFFFF)
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.tab.title
            textFormat: Text.PlainText
            font: Typography.font(12.5)
            color: button.selected ? Colors.textPrimary : Colors.textSecondary
        }
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: button.model.select(button.tab.id) }
    FocusRing {
        objectName: "settingsTabRing"
        cornerRadius: 7
        shown: button.listFocused && button.selected
    }
}
