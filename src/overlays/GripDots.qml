import QtQuick
import Parlavent

// The drag grip of a badge or pill: two columns of three dots in the strip on its left, sliding
// in from the content while the grip shows. Over the strip the pointer is an open hand.
Item {
    id: dots
    property QtObject grip
    property real strip: 0
    readonly property bool shown: grip !== null && grip.isShown

    width: strip
    height: parent ? parent.height : 0
    visible: strip > 0
    Accessible.ignored: true

    Grid {
        x: 4 + (dots.shown ? 0 : 6)
        anchors.verticalCenter: parent.verticalCenter
        columns: 2
        spacing: 2
        opacity: dots.shown ? 1 : 0
        Behavior on opacity {
            enabled: !Motion.drawsStill
            NumberAnimation { duration: 150 }
        }
        Repeater {
            model: 6
            delegate: Rectangle {
                width: 2
                height: 2
                radius: 1
                color: Colors.textTertiary
            }
        }
    }
    HoverHandler {
        cursorShape: Qt.OpenHandCursor
    }
}
