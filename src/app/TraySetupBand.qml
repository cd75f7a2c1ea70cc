import QtQuick
import Parlavent

// Leads to the unfinished getting-started steps, with how many of the four are done.
Item {
    id: band
    property QtObject tray
    readonly property int done: tray.setupDone
    readonly property int total: tray.setupTotal

    implicitWidth: 300
    implicitHeight: content.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Colors.accentWash
        antialiasing: true
    }
    Column {
        id: content
        x: 12
        y: 10
        width: band.width - 24
        spacing: 8
        Row {
            width: parent.width
            spacing: 8
            Text {
                id: setupTitle
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - setupCount.width - setupChevron.width - 2 * parent.spacing
                text: qsTr("Finish setup")
                font: Typography.font(12, Font.DemiBold)
                color: Colors.tealText
            }
            Text {
                id: setupCount
                objectName: "setupCount"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%1 / %2").arg(band.done).arg(band.total)
                font: Typography.monospacedFont(11)
                color: Colors.tealText
            }
            SymbolIcon {
                id: setupChevron
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.right"
                size: 11
                weight: Font.DemiBold
                color: Colors.tealText
            }
        }
        Rectangle {
            objectName: "setupTrack"
            width: parent.width
            height: 3
            radius: 1.5
            color: Colors.accentTrack
            Rectangle {
                objectName: "setupProgress"
                height: parent.height
                radius: 1.5
                width: parent.width * band.done / Math.max(band.total, 1)
                color: Colors.teal
            }
        }
    }
    TrayPress {
        tray: band.tray
        tile: "Finish setup"
        cornerRadius: 14
        label: qsTr("Finish setup, %1 of %2").arg(band.done).arg(band.total)
    }
}
