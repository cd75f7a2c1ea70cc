import QtQuick
import Parlavent

// The icon of one of the family's other apps in a square of `size` points: the mascot with a
// puzzle piece for the browser extension, a miniature browser window for the web app, devices on
// a warm gradient for every app.
Item {
    id: icon
    property string kind
    property real size: 30
    width: size
    height: size
    Accessible.ignored: true

    // Browser extension: the mascot with a puzzle piece.
    Item {
        anchors.fill: parent
        visible: icon.kind === "extension"
        AnimatedMark {
            anchors.centerIn: parent
            width: icon.size * 0.9
            height: width
            size: width
            mood: "idle"
            badgeRing: Colors.panelBackground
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
