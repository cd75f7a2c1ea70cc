import QtQuick
import Parlavent

// The mouse arrow, black with a white outline in either appearance; its tip is at (1.5, 1.5).
Canvas {
    implicitWidth: 15
    implicitHeight: 21
    onPaint: {
        const context = getContext("2d")
        context.reset()
        const points = [[1.5, 17], [5.5, 13.2], [8.3, 19.6], [10.9, 18.5], [8.1, 12.2], [13.4, 12.2]]
        context.beginPath()
        context.moveTo(1.5, 1.5)
        for (const point of points)
            context.lineTo(point[0], point[1])
        context.closePath()
        context.fillStyle = Colors.rgb(0x000000)
        context.fill()
        context.lineWidth = 1.3
        context.lineJoin = "round"
        context.lineCap = "butt"
        context.miterLimit = 10
        context.strokeStyle = Colors.rgb(0xFFFFFF)
        context.stroke()
    }
}
