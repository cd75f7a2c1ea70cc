import QtQuick
import Parlavent

// Fades its content in the first time it is shown (0.16 s on the arrival curve); drawn at once
// when views are rendered still.
Item {
    id: fade
    default property alias content: holder.data
    property bool shown: false

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    opacity: shown || Motion.drawsStill ? 1 : 0
    Behavior on opacity {
        enabled: !Motion.drawsStill
        NumberAnimation {
            duration: Motion.viewArrivalDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Motion.arrivalCurve
        }
    }
    Component.onCompleted: shown = true

    Item {
        id: holder
        anchors.fill: parent
    }
}
