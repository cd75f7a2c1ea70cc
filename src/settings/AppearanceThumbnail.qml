import QtQuick
import Parlavent

// A miniature window of one appearance: a sidebar with navigation rows, a title bar, text lines
// and a card. "Auto" (setting 0) shows it light on the left and dark on the right. The
// miniatures look the same in either appearance. The picture's outer corners are rounded by
// `radius`, so that it fits in a rounded frame (a clip would only cut it square).
Item {
    id: thumbnail
    // 0 auto, 1 light, 2 dark.
    property int setting: 0
    property real radius: 0

    objectName: "appearanceThumbnail"
    implicitWidth: 96
    implicitHeight: 68
    Accessible.ignored: true

    readonly property var lightTheme: ({ sidebar: 0xF6F7F9, window: 0xFFFFFF, separator: 0xE1E4EA,
                                         line: 0xD5D9E2, card: 0xF6F7F9, accent: 0x18213F })
    readonly property var darkTheme: ({ sidebar: 0x12151F, window: 0x141822, separator: 0x30374B,
                                        line: 0x3C4459, card: 0x1D2231, accent: 0x3EE6FF })

    // The whole miniature, or the light half of "Auto": from the left edge to the middle.
    Item {
        objectName: "lightOrWhole"
        width: thumbnail.setting === 0 ? 0.5 * thumbnail.width : thumbnail.width
        height: thumbnail.height
        clip: true
        Miniature {
            width: thumbnail.width
            height: thumbnail.height
            theme: thumbnail.setting === 2 ? thumbnail.darkTheme : thumbnail.lightTheme
        }
    }
    // The dark half of "Auto": the dark miniature from the middle to the right edge.
    Item {
        objectName: "darkHalf"
        visible: thumbnail.setting === 0
        x: 0.5 * thumbnail.width
        width: thumbnail.width - x
        height: thumbnail.height
        clip: true
        Miniature {
            x: -parent.x
            width: thumbnail.width
            height: thumbnail.height
            theme: thumbnail.darkTheme
        }
    }

    component Miniature: Row {
        id: mini
        property var theme
        readonly property var navWidths: [14, 11, 13, 10]
        function c(value, alpha) { return Colors.rgb(value, alpha === undefined ? 1 : alpha) }

        Rectangle {
            width: 28
            height: mini.height
            radius: thumbnail.radius
            color: mini.c(mini.theme.sidebar)
            // Square on the inner side.
            Rectangle {
                x: parent.width - width
                width: Math.min(thumbnail.radius, parent.width)
                height: parent.height
                color: parent.color
            }
            Column {
                x: 5
                y: 6
                spacing: 4
                Row {
                    spacing: 3
                    Rectangle { width: 9; height: 9; radius: 2; color: mini.c(mini.theme.line, 0.8) }
                    Rectangle { width: 12; height: 3; radius: 1; color: mini.c(mini.theme.line) }
                }
                Repeater {
                    model: 4
                    Row {
                        required property int index
                        spacing: 3
                        Rectangle {
                            width: 5; height: 5; radius: 1.5
                            color: index === 0 ? mini.c(mini.theme.accent, 0.85) : mini.c(mini.theme.line)
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: mini.navWidths[index]; height: 3; radius: 1
                            color: index === 0 ? mini.c(mini.theme.accent, 0.6) : mini.c(mini.theme.line)
                        }
                    }
                }
            }
        }
        Rectangle {
            width: 0.5
            height: mini.height
            color: mini.c(mini.theme.separator)
        }
        Rectangle {
            width: mini.width - 28.5
            height: mini.height
            radius: thumbnail.radius
            color: mini.c(mini.theme.window)
            Rectangle {
                width: Math.min(thumbnail.radius, parent.width)
                height: parent.height
                color: parent.color
            }
            Column {
                x: 5
                y: 6
                width: parent.width - 10
                spacing: 3
                Rectangle { width: 28; height: 4; radius: 1.5; color: mini.c(mini.theme.line) }
                Item {
                    width: parent.width
                    height: 2.5
                    Rectangle { y: 1; width: parent.width; height: 0.5; color: mini.c(mini.theme.separator) }
                }
                Rectangle { width: parent.width; height: 3; radius: 1; color: mini.c(mini.theme.line, 0.7) }
                Rectangle { width: parent.width - 10; height: 3; radius: 1; color: mini.c(mini.theme.line, 0.5) }
                Rectangle {
                    width: parent.width
                    height: 14
                    radius: 3
                    color: mini.c(mini.theme.card)
                    Rectangle {
                        x: 5
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20; height: 3; radius: 1
                        color: mini.c(mini.theme.line, 0.6)
                    }
                }
                Rectangle { width: parent.width - 16; height: 3; radius: 1; color: mini.c(mini.theme.line, 0.5) }
            }
        }
    }
}
