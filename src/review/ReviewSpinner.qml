import QtQuick
import Parlavent

// The small busy ring of the review widgets: a track and a quarter arc turning once every
// 0.9 s, shown only after the work has run 0.3 s and then for at least 0.5 s unless it failed.
Item {
    id: spinner
    property bool isBusy: false
    property bool failed: false
    readonly property bool shown: delay.shown

    implicitWidth: 16
    implicitHeight: 16
    opacity: shown ? 1 : 0
    Accessible.ignored: true

    DelayedBusy {
        id: delay
        busy: spinner.isBusy
        failed: spinner.failed
    }
    Rectangle {
        x: 2
        y: 2
        width: 12
        height: 12
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: Colors.controlFill
    }
    Canvas {
        id: arc
        x: 1
        y: 1
        width: 14
        height: 14
        property color tint: Colors.accent
        onTintChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineWidth = 2
            context.lineCap = "round"
            context.strokeStyle = tint
            context.beginPath()
            context.arc(7, 7, 6, -Math.PI / 2, 0)
            context.stroke()
        }
        RotationAnimator on rotation {
            from: 0
            to: -360
            duration: 900
            loops: Animation.Infinite
            running: spinner.shown && spinner.OnScreen.shown && !Motion.drawsStill
        }
    }
}
