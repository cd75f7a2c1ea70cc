import QtQuick
import Parlavent

// The card of the family's other apps: the browser extension, the web app and the page of every
// app, each a small tile that opens in the browser and says "✓ Yours" for an app the account
// already uses.
Item {
    id: card
    property QtObject tray

    implicitWidth: 300
    implicitHeight: cardColumn.implicitHeight + 8 + 6
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Parlavent everywhere")

    TrayCard {
        anchors.fill: parent
    }
    Column {
        id: cardColumn
        y: 8
        width: card.width
        spacing: 6
        Row {
            x: 12
            width: parent.width - 24
            spacing: 6
            AnimatedMark {
                id: headingMark
                objectName: "otherAppsMascot"
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                size: 18
                mood: "idle"
                badgeRing: Colors.panelBackground
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - headingMark.width - parent.spacing
                text: qsTr("Parlavent everywhere")
                font: Typography.font(12, Font.DemiBold)
                color: Colors.textPrimary
            }
        }
        Row {
            id: appRow
            x: 6
            width: parent.width - 12
            spacing: 2
            readonly property int count: card.tray.otherApps.length
            Repeater {
                model: card.tray.otherApps
                Item {
                    id: appTile
                    width: (appRow.width - (appRow.count - 1) * appRow.spacing) / Math.max(appRow.count, 1)
                    height: appColumn.implicitHeight + 12
                    Column {
                        id: appColumn
                        y: 6
                        width: parent.width
                        spacing: 4
                        OtherAppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            kind: modelData.kind
                            size: 30
                        }
                        Text {
                            width: parent.width
                            text: modelData.shortTitle
                            font: Typography.font(11, Font.Medium)
                            color: Colors.textPrimary
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                        }
                        OtherAppAction {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            action: modelData.action
                            owned: modelData.owned
                            size: 11
                        }
                    }
                    TrayPress {
                        tray: card.tray
                        tile: modelData.tile
                        cornerRadius: 10
                        isLink: true
                        tooltip: modelData.title
                        label: modelData.label
                        hint: qsTr("Opens in your default browser.")
                    }
                }
            }
        }
    }
}
