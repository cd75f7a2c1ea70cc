import QtQuick
import Parlavent

// Where a dragged badge or pill may be put: a rounded area, faintly tinted, with a dashed border.
Canvas {
    id: area
    objectName: "dragArea"
    property color fill: Qt.rgba(Colors.teal.r, Colors.teal.g, Colors.teal.b, 0.06)
    property color stroke: Colors.tealWashBorder

    Accessible.ignored: true
    onFillChanged: requestPaint()
    onStrokeChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        context.reset()
        context.beginPath()
        context.roundedRect(0.75, 0.75, width - 1.5, height - 1.5, 14, 14)
        context.fillStyle = fill
        context.fill()
        context.strokeStyle = stroke
        context.lineWidth = 1.5
        context.setLineDash([4 / 1.5, 3 / 1.5])
        context.stroke()
    }
}
