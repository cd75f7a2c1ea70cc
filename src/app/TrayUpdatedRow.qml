import QtQuick
import Parlavent

// Announces a finished update: the main button opens what changed, the small one dismisses it.
TrayCard {
    id: row
    property QtObject tray
    property string version

    implicitWidth: 300
    implicitHeight: 34

    Item {
        id: mainButton
        objectName: "updatedMain"
        x: 0
        width: row.width - 4 - 24 - 5
        height: 34

        Row {
            x: 12
            width: parent.width - 12
            height: parent.height
            spacing: 9
            Rectangle {
                id: updatedBadge
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 10
                color: Qt.rgba(Colors.success.r, Colors.success.g, Colors.success.b, 0.16)
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "checkmark"
                    size: 9
                    weight: Font.Bold
                    color: Colors.success
                }
            }
            Text {
                objectName: "updatedTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - updatedBadge.width - whatsNew.width - 2 * parent.spacing
                text: qsTr("Updated to %1").arg(row.version)
                font: Typography.font(12, Font.DemiBold)
                color: Colors.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                id: whatsNew
                objectName: "updatedWhatsNew"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("What’s new ↗")
                font: Typography.font(12)
                color: Colors.tealText
            }
        }
        TrayPress {
            tray: row.tray
            tile: "Updated"
            cornerRadius: 14
            label: qsTr("Updated to %1, What’s new").arg(row.version)
            hint: qsTr("Opens what changed in this version, on Parlavent’s changelog, in your default browser.")
        }
    }
    Item {
        x: mainButton.width + 4
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        SymbolIcon {
            anchors.centerIn: parent
            name: "xmark"
            size: 10
            weight: Font.DemiBold
            color: Colors.textSecondary
        }
        TrayPress {
            tray: row.tray
            tile: "Dismiss Updated"
            cornerRadius: 6
            tooltip: qsTr("Dismiss")
            label: qsTr("Dismiss")
        }
    }
}
