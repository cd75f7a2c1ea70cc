import QtQuick
import Parlavent

// What a setup demo reveals (a card, a result): fades in and out over 0.16 s, easing out, and
// takes no room or clicks while hidden.
Item {
    id: reveal
    property bool shown: false
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !Motion.drawsStill
        NumberAnimation { duration: 160; easing.type: Easing.OutQuad }
    }
}
