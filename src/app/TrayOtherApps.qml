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
    Accessible.name: "Parlavent everywhere"

    // The app's icon in a square of `size` points.
    component OtherAppIcon: Item {
        id: icon
        property string kind
        property real size: 30
        width: size
        height: size
        Accessible.ignored: true

        // Browser extension: the mark (a plain stand-in until the mascot lands) with a puzzle piece.
        Item {
            anchors.fill: parent
            visible: icon.kind === "extension"
            Rectangle {
                anchors.centerIn: parent
                width: icon.size * 0.9
                height: width
                radius: width / 2
                color: Colors.mascotNavy
                border.width: 1
                border.color: Colors.panelBackground
            }
            SymbolIcon {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                name: "puzzlepiece.extension.fill"
                size: icon.size * 0.3
                weight: Font.DemiBold
                color: Colors.rgb(0x2F6B7A)
            }
        }
        // Web app: a miniature browser window.
        Rectangle {
            anchors.fill: parent
            visible: icon.kind === "web"
            radius: icon.size * 0.22
            color: Colors.windowBackground
            clip: true
            Rectangle {
                width: parent.width
                height: icon.size * 0.22
                color: Colors.controlFill
                Row {
                    x: icon.size * 0.1
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: icon.size * 0.05
                    Repeater {
                        model: 3
                        Rectangle {
                            width: icon.size * 0.08
                            height: width
                            radius: width / 2
                            color: Colors.textFaint
                        }
                    }
                }
            }
            Column {
                x: icon.size * 0.12
                y: icon.size * 0.34
                spacing: icon.size * 0.08
                Repeater {
                    model: [0.7, 0.5, 0.6]
                    Rectangle {
                        width: icon.size * modelData
                        height: icon.size * 0.08
                        radius: height / 2
                        color: Colors.controlFill
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border.width: 0.5
                border.color: Colors.controlBorder
            }
        }
        // Every app: devices on a warm gradient.
        Rectangle {
            anchors.fill: parent
            visible: icon.kind === "all"
            radius: icon.size * 0.22
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Colors.rgb(0xE38D66) }
                GradientStop { position: 1; color: Colors.rgb(0xC9663E) }
            }
            SymbolIcon {
                anchors.centerIn: parent
                name: "laptopcomputer.and.iphone"
                size: icon.size * 0.46
                weight: Font.Medium
                color: Colors.rgb(0xFFFFFF)
            }
        }
    }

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
            // Where the mascot goes (idle, no badge); a plain mark stands in until it lands.
            Rectangle {
                id: headingMark
                objectName: "otherAppsMascot"
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 9
                color: Colors.mascotNavy
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - headingMark.width - parent.spacing
                text: "Parlavent everywhere"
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
                        Text {
                            objectName: "otherAppAction"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData.owned ? "✓ Yours" : modelData.action
                            font: Typography.font(11, modelData.owned ? Font.Medium : Font.Normal)
                            color: modelData.owned ? Colors.success : Colors.tealText
                        }
                    }
                    TrayPress {
                        tray: card.tray
                        tile: modelData.tile
                        cornerRadius: 10
                        isLink: true
                        tooltip: modelData.title
                        label: modelData.label
                        hint: "Opens in your default browser."
                    }
                }
            }
        }
    }
}
