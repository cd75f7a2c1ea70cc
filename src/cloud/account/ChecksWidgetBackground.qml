import QtQuick
import QtQuick.Shapes
import Parlavent

// The credits card's background: a diagonal wash from the top leading to the bottom trailing
// corner and the accent's glow from the top trailing corner, within the card's rounded outline.
Shape {
    id: cardShape
    objectName: "checksWidgetBackground"
    readonly property real r: 10
    readonly property real w: width
    readonly property real h: height
    readonly property string outline: "M %1 0 H %2 A %1 %1 0 0 1 %3 %1 V %4 A %1 %1 0 0 1 %2 %5 H %1 A %1 %1 0 0 1 0 %4 V %1 A %1 %1 0 0 1 %1 0 Z"
        .arg(r).arg(w - r).arg(w).arg(h - r).arg(h)
    ShapePath {
        strokeColor: "transparent"
        PathSvg { path: cardShape.outline }
        fillGradient: LinearGradient {
            x1: 0; y1: 0; x2: cardShape.width; y2: cardShape.height
            GradientStop { position: 0; color: Colors.tealWash }
            GradientStop { position: 1; color: Colors.windowBackground }
        }
    }
    ShapePath {
        strokeColor: "transparent"
        PathSvg { path: cardShape.outline }
        fillGradient: RadialGradient {
            centerX: cardShape.width; centerY: 0; centerRadius: 170
            focalX: cardShape.width; focalY: 0; focalRadius: 0
            GradientStop { position: 0; color: Qt.rgba(Colors.teal.r, Colors.teal.g, Colors.teal.b, 0.14) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
