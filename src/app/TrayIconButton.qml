import QtQuick
import Parlavent

// A small symbol button of the tray (footer, settings): the symbol in icon ink, centred in a
// 28-point square, with its tooltip.
Item {
    id: button
    property QtObject tray
    property string tile
    property string symbol
    property real size: 15
    property string help
    property string label: ""

    implicitWidth: 28
    implicitHeight: 28

    SymbolIcon {
        anchors.centerIn: parent
        name: button.symbol
        size: button.size
        color: Colors.textSecondary
    }
    TrayPress {
        tray: button.tray
        tile: button.tile
        cornerRadius: 7
        tooltip: button.help
        label: button.label.length > 0 ? button.label : button.help
    }
}
