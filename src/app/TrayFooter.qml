import QtQuick
import Parlavent

// The tray's last row: help, feedback (when its page is configured), the update check (while
// no update is available) and, at the trailing edge, quit.
Item {
    id: footer
    property QtObject tray

    implicitWidth: 300
    implicitHeight: 28

    Row {
        x: 2
        spacing: 2
        TrayIconButton {
            tray: footer.tray
            tile: "Parlavent Help"
            symbol: "questionmark.circle"
            help: qsTr("Parlavent Help")
        }
        TrayIconButton {
            visible: footer.tray.showsFeedback
            tray: footer.tray
            tile: "Send Feedback…"
            symbol: "text.bubble"
            help: qsTr("Send Feedback…")
        }
        TrayIconButton {
            visible: !footer.tray.updateAvailable
            tray: footer.tray
            tile: "Check for Updates…"
            symbol: "arrow.down.circle"
            help: qsTr("Check for Updates…")
        }
    }
    TrayIconButton {
        x: footer.width - width - 2
        tray: footer.tray
        tile: "Quit Parlavent"
        symbol: "power"
        help: qsTr("Quit Parlavent · Ctrl+Q")
        label: qsTr("Quit Parlavent")
    }
}
