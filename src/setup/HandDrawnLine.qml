import QtQuick
import Parlavent

// A hand-drawn underline: one curve from just inside the left edge to just inside the right,
// pulled up in its first half and down in its second, drawn from its start up to `trim` (0 … 1).
Canvas {
    id: line
    property real trim: 1
    property color color: Colors.teal
    property real lineWidth: 2.5

    Accessible.ignored: true
    onTrimChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.reset()
        if (trim <= 0)
            return
        const w = width, h = height
        // The curve's points, then de Casteljau's split at `trim` for the drawn part.
        const p = [[1, 0.66 * h], [0.25 * w, 0], [0.6 * w, h], [w - 1, 0.4 * h]]
        const t = Math.min(trim, 1)
        const lerp = (a, b) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]
        const a = lerp(p[0], p[1]), b = lerp(p[1], p[2]), c = lerp(p[2], p[3])
        const d = lerp(a, b), e = lerp(b, c)
        const end = lerp(d, e)
        context.strokeStyle = line.color
        context.lineWidth = line.lineWidth
        context.lineCap = "round"
        context.lineJoin = "miter"
        context.miterLimit = 10
        context.beginPath()
        context.moveTo(p[0][0], p[0][1])
        context.bezierCurveTo(a[0], a[1], d[0], d[1], end[0], end[1])
        context.stroke()
    }
}
