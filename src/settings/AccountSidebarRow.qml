import QtQuick
import Parlavent

// The account row at the top of the Settings sidebar: the avatar, the e-mail (or "Sign In") and
// the plan or sign-in state; selects the Account tab.
Item {
    id: row
    // A SettingsViewModel.
    property QtObject model
    readonly property bool selected: model.selectedTab === "account"
    // The tab list holds the keys, on its selected tab: the selected row draws the focus ring.
    property bool listFocused: false

    objectName: "settings.tab.account"
    implicitHeight: content.implicitHeight + 12
    // The selected tab holds the list's focus, so that a screen reader hears each tab as the arrows
    // select it: taken straight from the tab before it (never by a binding, which would hand it
    // back to the list in between, read between every two tabs).
    Component.onCompleted: focus = selected
    onSelectedChanged: if (selected) focus = true
    Accessible.role: Accessible.PageTab
    Accessible.name: qsTr("Account, %1").arg(model.accountRowTitle)
    Accessible.description: qsTr("Switches to Account settings.")
    Accessible.selected: selected
    Accessible.onPressAction: row.model.select("account")

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: row.selected ? Colors.sidebarSelection : hover.hovered ? Colors.sidebarHover : "transparent"
    }
    Row {
        id: content
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 16
        spacing: 10
        AccountAvatar {
            anchors.verticalCenter: parent.verticalCenter
            email: row.model.accountEmail
            size: 26
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 36
            spacing: 1
            Text {
                objectName: "accountRowTitle"
                width: parent.width
                text: row.model.accountRowTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Typography.font(12.5, Font.Medium)
                color: Colors.textPrimary
            }
            Skeleton {
                active: row.model.isReadingPlan
                Text {
                    objectName: "accountRowSubtitle"
                    text: row.model.accountRowSubtitle
                    textFormat: Text.PlainText
                    font: Typography.font(11)
                    color: Colors.textMuted
                }
            }
        }
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: row.model.select("account") }
    FocusRing {
        objectName: "accountTabRing"
        cornerRadius: 7
        shown: row.listFocused && row.selected
    }
}
