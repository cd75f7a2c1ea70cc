import QtQuick
import Parlavent

// The Apps tab of the Settings window: the apps panel, scrolling to the row it asks for.
Flickable {
    id: appsScroll
    // A SettingsViewModel.
    required property QtObject model

    contentHeight: appsPanel.implicitHeight + 16 + 17
    clip: true
    FlickableScrollBar {
        flickable: appsScroll
    }
    AppsPanel {
        id: appsPanel
        x: 20
        y: 16
        width: appsScroll.width - 20 - 21
        model: appsScroll.model.appsPanel
        // Centres the requested row in the visible area.
        // After the panel has laid out its rows.
        onRowRequested: row => Qt.callLater(() => {
            const centre = appsPanel.y + row.y + row.height / 2
            appsScroll.contentY = Math.max(0, Math.min(appsScroll.contentHeight - appsScroll.height,
                                                       centre - appsScroll.height / 2))
        })
    }
}
