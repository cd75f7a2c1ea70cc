import QtQuick
import Parlavent

// The Account tab of the Settings window: the account panel with its sync section, scrolling.
Flickable {
    id: tab
    // A SettingsViewModel.
    required property QtObject model

    contentHeight: accountPanel.implicitHeight + 18 + 19
    clip: true
    FlickableScrollBar {
        flickable: tab
    }
    AccountPanel {
        id: accountPanel
        x: 20
        y: 18
        width: tab.width - 20 - 21
        model: tab.model.accountPanel
        sync: tab.model.syncSection
    }
}
