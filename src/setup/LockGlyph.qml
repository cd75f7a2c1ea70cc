import QtQuick
import Parlavent

// The small padlock beside the Accessibility page's reassurance line, stroked in `color`: a
// rounded body and a half-circle shackle on two short legs, drawn on a 13 × 14 grid.
Canvas {
    id: glyph
    property color color: Colors.teal
    property real lineWidth: 1.2

    implicitWidth: 13
    implicitHeight: 14
    Accessible.ignored: true
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.reset()
        const u = width / 13
        const v = height / 14
        context.strokeStyle = glyph.color
        context.lineWidth = glyph.lineWidth
        context.lineCap = "round"
        context.lineJoin = "round"
        context.beginPath()
        context.roundedRect(2 * u, 6 * v, 9 * u, 6.5 * v, 1.6 * u, 1.6 * u)
        context.stroke()
        // The shackle passes over the top: from π through 3π/2 with y growing downwards.
        context.beginPath()
        context.moveTo(4.3 * u, 6 * v)
        context.lineTo(4.3 * u, 4.3 * v)
        context.arc(6.5 * u, 4.3 * v, 2.2 * u, Math.PI, 2 * Math.PI, false)
        context.lineTo(8.7 * u, 6 * v)
        context.stroke()
    }
}
