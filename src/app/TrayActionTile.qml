import QtQuick
import Parlavent

// One action of the actions card: a symbol in a well circle (ringed in the warning colour while
// a shortcut has a problem) above its title. The whole quarter of the card is the hit area.
Item {
    id: action
    property QtObject tray
    property string tile
    property string symbol
    property string title
    property string help
    property bool isRinged: false

    // The width of the title's longest word at the full size.
    readonly property real widestWord: Math.max(1, ...title.split(/\s+/).map(word => titleMetrics.advanceWidth(word)))

    implicitHeight: actionColumn.implicitHeight
    opacity: enabled ? 1 : 0.4

    Column {
        id: actionColumn
        width: action.width
        spacing: 5
        Rectangle {
            id: actionCircle
            objectName: "actionCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36
            radius: 18
            color: Colors.trayWell
            SymbolIcon {
                anchors.centerIn: parent
                name: action.symbol
                size: 15
                weight: Font.Medium
                color: Colors.textPrimary
            }
            Rectangle {
                objectName: "actionRing"
                anchors.fill: parent
                radius: 18
                color: "transparent"
                border.width: 1.5
                border.color: Colors.warning
                opacity: action.isRinged ? 1 : 0
                antialiasing: true
            }
            HoverWash {
                cornerRadius: 18
                active: action.enabled
            }
            TrayFocusRing {
                cornerRadius: 18
                shown: action.tray !== null && action.tray.focused === action.tile
            }
        }
        Text {
            objectName: "actionTitle"
            width: parent.width
            text: action.title
            // Lines break between words only; a word wider than the tile ("Aussprechen")
            // shrinks until it fits rather than being broken.
            font: Typography.font(Math.max(8, Math.min(1, 0.95 * action.width / action.widestWord) * 11))
            color: Colors.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }
    FontMetrics {
        id: titleMetrics
        font: Typography.font(11)
    }
    TrayPress {
        tray: action.tray
        tile: action.tile
        // The circle shows the wash and the ring; the press covers the whole quarter.
        washes: false
        cornerRadius: 0
        tooltip: action.help
        label: action.title
        hint: action.help
        drawsRing: false
    }
}
