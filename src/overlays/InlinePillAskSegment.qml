import QtQuick
import Parlavent

// The pill's Ask button: a cluster of stars and "Ask", drawn with the Ask gradient, or in the soft
// text colour without the stars while dimmed.
Item {
    id: segment
    property bool dimmed: false
    signal activated

    implicitWidth: 10 + label.implicitWidth + 13
    implicitHeight: label.implicitHeight + 12
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Ask AI about the selection")
    Accessible.onPressAction: if (segment.enabled) segment.activated()

    PillWash {
        anchors.fill: parent
        visible: hover.hovered && segment.enabled
        roundLeft: true
    }
    Row {
        id: label
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        SymbolIcon {
            objectName: "askStars"
            anchors.verticalCenter: parent.verticalCenter
            visible: !segment.dimmed
            name: "sparkles"
            size: 13
            weight: Font.DemiBold
            color: Colors.askGradient[0]
        }
        // The word in the gradient, leading to trailing.
        Canvas {
            id: word
            objectName: "askWord"
            anchors.verticalCenter: parent.verticalCenter
            readonly property font face: Typography.font(12, Font.Bold)
            readonly property var stops: Colors.askGradient
            readonly property string cssFont: (face.bold ? "bold " : "")
                                             + (face.pointSize > 0 ? face.pointSize + "pt " : face.pixelSize + "px ")
                                             + "\"" + face.family + "\""
            implicitWidth: metrics.wordWidth
            implicitHeight: metrics.height
            width: implicitWidth
            height: implicitHeight
            onStopsChanged: requestPaint()
            onWidthChanged: requestPaint()
            Connections {
                target: segment
                function onDimmedChanged() { word.requestPaint() }
            }
            onPaint: {
                const context = getContext("2d")
                context.reset()
                context.font = cssFont
                if (segment.dimmed) {
                    context.fillStyle = Colors.textSecondary
                } else {
                    const gradient = context.createLinearGradient(0, 0, width, 0)
                    gradient.addColorStop(0, stops[0])
                    gradient.addColorStop(0.5, stops[1])
                    gradient.addColorStop(1, stops[2])
                    context.fillStyle = gradient
                }
                context.textBaseline = "alphabetic"
                context.fillText(metrics.text, 0, metrics.ascent)
            }
            FontMetrics {
                id: metrics
                readonly property string text: qsTr("Ask")
                readonly property real wordWidth: Math.ceil(advanceWidth(text))
                font: word.face
            }
        }
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: segment.activated()
    }
}
