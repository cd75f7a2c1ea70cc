import QtQuick
import Parlavent

// A faint rounded wash over its parent while the pointer is over it. Place it as the last child
// of a control; it takes no clicks. It tracks hovering even while inactive, so turning `active`
// on under the pointer shows it at once.
Rectangle {
    id: wash
    property real cornerRadius: 0
    property bool active: true
    readonly property bool hovered: hover.hovered
    readonly property bool showing: hover.hovered && active && parent !== null && parent.enabled

    anchors.fill: parent
    radius: cornerRadius
    color: Colors.hoverWash
    opacity: showing ? 1 : 0
    z: 1000
    Accessible.ignored: true

    Behavior on opacity {
        NumberAnimation {
            duration: Motion.hoverDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Motion.easeInOutCurve
        }
    }

    HoverHandler {
        id: hover
        target: wash.parent
    }
}
