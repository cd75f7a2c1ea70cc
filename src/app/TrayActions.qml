import QtQuick
import Parlavent

// The actions card: Check, Translate, Pronounce and New Draft sharing its width equally.
Item {
    id: actions
    property QtObject tray

    implicitWidth: 300
    implicitHeight: actionRow.implicitHeight + 10 + 8

    TrayCard {
        anchors.fill: parent
    }
    Row {
        id: actionRow
        x: 6
        y: 10
        width: actions.width - 12
        spacing: 2
        readonly property real tileWidth: (width - 3 * spacing) / 4
        TrayActionTile {
            width: actionRow.tileWidth
            tray: actions.tray
            tile: "Check Selection"
            symbol: "text.badge.checkmark"
            title: qsTr("Check")
            help: actions.tray.checkHelp
            isRinged: actions.tray.checkRinged
            enabled: actions.tray.canCheck
        }
        TrayActionTile {
            width: actionRow.tileWidth
            tray: actions.tray
            tile: "Translate Selection"
            symbol: "character.bubble"
            title: qsTr("Translate")
            help: actions.tray.translateHelp
        }
        TrayActionTile {
            width: actionRow.tileWidth
            tray: actions.tray
            tile: "Pronounce Selection"
            symbol: "speaker.wave.2"
            title: qsTr("Pronounce")
            help: actions.tray.pronounceHelp
        }
        TrayActionTile {
            width: actionRow.tileWidth
            tray: actions.tray
            tile: "New Draft"
            symbol: "square.and.pencil"
            title: qsTr("New Draft")
            help: qsTr("New Draft")
        }
    }
}
