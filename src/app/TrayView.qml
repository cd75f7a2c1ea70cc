import QtQuick
import Parlavent

// The tray: its bands, cards and tiles from top to bottom, as the tray's state decides. It
// draws no background (the panel does) and reports every change of its laid-out size. The bands
// that show only now and then are made when they show, not kept hidden.
Item {
    id: root
    objectName: "tray"
    property QtObject tray

    implicitWidth: 320
    implicitHeight: stack.implicitHeight + 20
    Accessible.role: Accessible.Grouping
    Accessible.name: "Parlavent"

    onImplicitHeightChanged: if (tray) tray.reportResize()

    Column {
        id: stack
        x: 10
        y: 10
        width: 300
        spacing: 10

        Loader {
            active: root.tray.outdated
            visible: active
            width: parent.width
            sourceComponent: TrayBand {
                objectName: "outdatedBand"
                tray: root.tray
                tile: "Update Parlavent…"
                symbol: "arrow.down.circle"
                title: qsTr("Update Parlavent…")
                isStrong: true
            }
        }
        Loader {
            active: root.tray.setupUnfinished
            visible: active
            width: parent.width
            sourceComponent: TraySetupBand {
                objectName: "setupBand"
                tray: root.tray
            }
        }
        Loader {
            active: root.tray.showsShortcutBand
            visible: active
            width: parent.width
            sourceComponent: TrayBand {
                objectName: "shortcutBand"
                tray: root.tray
                tile: "Shortcut problem"
                symbol: "keyboard"
                title: root.tray.shortcutBandTitle
            }
        }
        TrayHeader {
            objectName: "trayHeader"
            width: parent.width
            tray: root.tray
        }
        Row {
            objectName: "toggleRow"
            width: parent.width
            spacing: 10
            TrayToggleTile {
                width: (parent.width - parent.spacing) / 2
                tray: root.tray
                tile: "Marks as you type"
                symbol: "character.cursor.ibeam"
                title: qsTr("Auto-check")
                detail: root.tray.autoCheckDetail
                isOn: root.tray.autoCheckOn
            }
            TrayToggleTile {
                width: (parent.width - parent.spacing) / 2
                tray: root.tray
                tile: "Pause for 1 Hour"
                symbol: "pause.fill"
                title: root.tray.pauseTitle
                detail: root.tray.pauseDetail
                isOn: root.tray.pauseLit
                enabled: root.tray.pauseEnabled
            }
        }
        TrayActions {
            objectName: "trayActions"
            width: parent.width
            tray: root.tray
        }
        TrayOtherApps {
            objectName: "otherApps"
            visible: !root.tray.setupUnfinished
            width: parent.width
            tray: root.tray
        }
        Loader {
            active: root.tray.updateAvailable
            visible: active
            width: parent.width
            sourceComponent: TrayBand {
                objectName: "updateBand"
                tray: root.tray
                tile: "Update available"
                symbol: "arrow.down.circle"
                title: qsTr("Update available")
                detail: root.tray.updateDetail
            }
        }
        Loader {
            active: root.tray.showsUpdatedRow
            visible: active
            width: parent.width
            sourceComponent: TrayUpdatedRow {
                objectName: "updatedRow"
                tray: root.tray
                version: root.tray.updatedVersion
            }
        }
        TrayFooter {
            objectName: "trayFooter"
            width: parent.width
            tray: root.tray
        }
    }
    // The tray's outline.
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.width: 0.5
        border.color: Colors.trayCardBorder
        antialiasing: true
        Accessible.ignored: true
    }
}
