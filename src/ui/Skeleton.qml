import QtQuick
import Parlavent

// Shows the place of a value that is still loading: the content itself is laid out but not
// drawn, and rounded bars stand where its lines of text and its other pieces would be,
// breathing slowly in opacity. Passive: takes no clicks, hidden from assistive software.
Item {
    id: skeleton
    default property alias content: holder.data
    property bool active: false

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "skeletonContent"
        anchors.fill: parent
        opacity: skeleton.active ? 0 : 1
        // Transparent content still takes clicks; a disabled one lets them through to what
        // lies below.
        enabled: !skeleton.active
        Accessible.ignored: skeleton.active
    }

    Loader {
        objectName: "skeletonPulse"
        anchors.fill: parent
        active: skeleton.active
        sourceComponent: Item {
            id: bars
            Accessible.ignored: true
            property var shapes: skeleton.placeholderShapes()

            Repeater {
                model: bars.shapes
                Rectangle {
                    objectName: "skeletonBar"
                    x: modelData.x
                    y: modelData.y
                    width: modelData.width
                    height: modelData.height
                    radius: Math.min(4, height / 2)
                    color: modelData.color
                }
            }
            // Runs on the render thread; a skeleton that appears later keeps its own phase. A
            // running animation redraws its window every frame (and without a shown window ticks
            // on the main thread), so a skeleton that cannot be seen rests.
            SequentialAnimation on opacity {
                running: skeleton.visible && skeleton.OnScreen.shown && !Motion.drawsStill
                loops: Animation.Infinite
                OpacityAnimator {
                    from: 1; to: 0.5; duration: Motion.pulseDuration
                    easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOutCurve
                }
                OpacityAnimator {
                    from: 0.5; to: 1; duration: Motion.pulseDuration
                    easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOutCurve
                }
            }
        }
    }

    // The bars: one per line of every text, and one per other visible leaf, in the content's
    // own colours made faint.
    function placeholderShapes() {
        const shapes = []
        function faint(c) { return Qt.rgba(c.r, c.g, c.b, 0.16) }
        function visit(item) {
            if (!item.visible || item.width <= 0 || item.height <= 0)
                return
            if (item.lineCount !== undefined && item.contentWidth !== undefined && item.text !== undefined) {
                const lines = Math.max(1, item.lineCount)
                const lineHeight = item.contentHeight / lines
                for (let i = 0; i < lines; ++i) {
                    const lineWidth = (lines > 1 && i === lines - 1) ? item.contentWidth * 0.6 : item.contentWidth
                    const p = item.mapToItem(holder, 0, i * lineHeight + lineHeight * 0.15)
                    shapes.push({ x: p.x, y: p.y, width: Math.min(lineWidth, item.width), height: lineHeight * 0.7,
                                  color: faint(item.color) })
                }
                return
            }
            if (item.children.length === 0) {
                const q = item.mapToItem(holder, 0, 0)
                shapes.push({ x: q.x, y: q.y, width: item.width, height: item.height, color: faint(Colors.textPrimary) })
                return
            }
            for (let k = 0; k < item.children.length; ++k)
                visit(item.children[k])
        }
        for (let j = 0; j < holder.children.length; ++j)
            visit(holder.children[j])
        return shapes
    }
}
