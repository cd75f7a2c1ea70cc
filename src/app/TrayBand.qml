import QtQuick
import Parlavent

// A one-line warning strip of the tray: the client is refused, a shortcut does not reach the
// app, or an update is available. A strong band draws its title in the warning colour.
Item {
    id: band
    property QtObject tray
    property string tile
    property string symbol
    property string title
    property string detail: ""
    property bool isStrong: false

    implicitWidth: 300
    implicitHeight: 34

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Colors.warningWash
        antialiasing: true
    }
    Row {
        x: 12
        width: band.width - 24
        height: parent.height
        spacing: 10
        SymbolIcon {
            id: bandSymbol
            anchors.verticalCenter: parent.verticalCenter
            name: band.symbol
            size: 13
            weight: Font.Medium
            color: Colors.warning
        }
        Text {
            objectName: "bandTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - bandSymbol.width - parent.spacing - (bandDetail.visible ? bandDetail.width + parent.spacing : 0)
            text: band.title
            font: Typography.font(12, Font.DemiBold)
            color: band.isStrong ? Colors.warning : Colors.textPrimary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            id: bandDetail
            objectName: "bandDetail"
            anchors.verticalCenter: parent.verticalCenter
            visible: band.detail.length > 0
            text: band.detail
            font: Typography.tabularDigitsFont(11)
            color: Colors.textTertiary
        }
    }
    TrayPress {
        tray: band.tray
        tile: band.tile
        cornerRadius: 14
        label: band.detail.length > 0 ? band.title + ", " + band.detail : band.title
    }
}
