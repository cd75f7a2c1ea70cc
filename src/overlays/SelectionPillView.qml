import QtQuick
import Parlavent

// The pill beside a selection in another app: Ask, Translate and Read aloud in a capsule, with
// the grip's dots sliding in on the left while the pointer is over it. While the speaker speaks,
// Ask and Translate dim and Read aloud becomes Stop; while a copy runs no segment takes a press.
// Without a model it draws the same and does nothing; the demos give it a stand-in of their own.
Item {
    id: pillView
    // The SelectionPillModel and its OverlayGrip (none: no grip).
    property QtObject pill: null
    property QtObject grip: null
    // The segments' object names: Ask, Translate, Read aloud.
    property var names: ["pillAsk", "pillTranslate", "pillReadAloud"]
    readonly property bool speaking: pill !== null && pill.speaking
    readonly property bool busy: pill !== null && pill.isBusy
    readonly property real strip: grip !== null && grip.hasRoom ? 12 : 0
    readonly property real liftPadding: grip !== null && grip.hasLiftRoom ? 6 : 0

    implicitWidth: liftPadding * 2 + strip + capsule.implicitWidth
    implicitHeight: liftPadding * 2 + capsule.implicitHeight

    component Divider: Rectangle {
        width: 1
        height: 14
        color: Colors.overlayBorder
    }

    component Segment: Item {
        id: segment
        property string symbol
        property string title
        property bool dimmed: false
        property string accessibleName
        signal pressed()

        implicitWidth: label.implicitWidth + 10 + (title.length > 0 ? 13 : 10)
        implicitHeight: label.implicitHeight + 12
        enabled: !pillView.busy
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.onPressAction: if (enabled) segment.pressed()

        Rectangle {
            anchors.fill: parent
            color: Colors.hoverWash
            visible: segmentHover.hovered && segment.enabled
        }
        Row {
            id: label
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: segment.symbol.length > 0
                name: segment.symbol
                size: 12
                weight: Font.DemiBold
                color: Colors.teal
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: segment.title.length > 0
                text: segment.title
                textFormat: Text.PlainText
                font: Typography.font(11.5, Font.DemiBold)
                color: segment.dimmed ? Colors.textSecondary : Colors.textPrimary
            }
        }
        HoverHandler { id: segmentHover }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onTapped: segment.pressed()
        }
    }

    Item {
        id: lifted
        x: pillView.liftPadding
        y: pillView.liftPadding
        width: pillView.strip + capsule.implicitWidth
        height: capsule.implicitHeight
        scale: pillView.grip !== null && pillView.grip.isLifted ? 1.04 : 1
        Behavior on scale {
            enabled: !Motion.drawsStill
            NumberAnimation {
                duration: 150
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Motion.arrivalCurve
            }
        }

        // The grip's dots: two columns of three.
        Grid {
            objectName: "pillGrip"
            visible: pillView.strip > 0
            x: 3
            anchors.verticalCenter: parent.verticalCenter
            columns: 2
            spacing: 2
            opacity: pillView.grip !== null && pillView.grip.isShown ? 1 : 0
            Behavior on opacity {
                enabled: !Motion.drawsStill
                NumberAnimation { duration: 150 }
            }
            Repeater {
                model: 6
                delegate: Rectangle {
                    width: 2
                    height: 2
                    radius: 1
                    color: Colors.textTertiary
                }
            }
        }

        Rectangle {
            id: capsule
            x: pillView.strip
            implicitWidth: segments.implicitWidth + 2
            implicitHeight: segments.implicitHeight + 2
            width: implicitWidth
            height: implicitHeight
            radius: height / 2
            color: Colors.panelBackground
            border.width: 1
            border.color: Colors.overlayBorder
            clip: true

            Row {
                id: segments
                x: 1
                y: 1

                // Ask, drawn with the Ask gradient (the soft text colour while dimmed).
                Segment {
                    id: askSegment
                    objectName: pillView.names[0]
                    dimmed: pillView.speaking
                    accessibleName: qsTr("Ask AI about the selection")
                    implicitWidth: 10 + askWord.width + 13
                    implicitHeight: translateSegment.implicitHeight
                    onPressed: if (pillView.pill) pillView.pill.ask()
                    Canvas {
                        id: askWord
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        readonly property string word: qsTr("Ask")
                        readonly property font wordFont: Typography.font(12, Font.Bold)
                        readonly property real wordSize: wordFont.pixelSize > 0 ? wordFont.pixelSize : wordFont.pointSize * 4 / 3
                        readonly property bool dimmed: askSegment.dimmed
                        readonly property var stops: Colors.askGradient
                        width: Math.ceil(metrics.advanceWidth)
                        height: Math.ceil(metrics.height)
                        onDimmedChanged: requestPaint()
                        onStopsChanged: requestPaint()
                        onWidthChanged: requestPaint()
                        TextMetrics {
                            id: metrics
                            font: askWord.wordFont
                            text: askWord.word
                        }
                        onPaint: {
                            const context = getContext("2d")
                            context.reset()
                            let fill = Colors.textSecondary
                            if (!dimmed && stops.length === 3) {
                                fill = context.createLinearGradient(0, 0, width, 0)
                                fill.addColorStop(0, stops[0])
                                fill.addColorStop(0.5, stops[1])
                                fill.addColorStop(1, stops[2])
                            }
                            context.fillStyle = fill
                            context.font = "bold " + wordSize + "px \"" + wordFont.family + "\", sans-serif"
                            context.textBaseline = "middle"
                            context.fillText(word, 0, height / 2)
                        }
                    }
                }
                Divider { anchors.verticalCenter: parent.verticalCenter }
                Segment {
                    id: translateSegment
                    objectName: pillView.names[1]
                    symbol: pillView.speaking ? "" : "character.bubble"
                    title: qsTr("Translate")
                    dimmed: pillView.speaking
                    accessibleName: qsTr("Translate the selection")
                    onPressed: if (pillView.pill) pillView.pill.translate()
                }
                Divider { anchors.verticalCenter: parent.verticalCenter }
                Segment {
                    objectName: pillView.names[2]
                    symbol: pillView.speaking ? "stop.fill" : "speaker.wave.2"
                    title: pillView.speaking ? qsTr("Stop") : ""
                    accessibleName: pillView.speaking ? qsTr("Stop reading") : qsTr("Read the selection aloud")
                    implicitHeight: translateSegment.implicitHeight
                    onPressed: if (pillView.pill) pillView.pill.speak()
                }
            }
        }
    }

    HoverHandler {
        onHoveredChanged: if (pillView.grip !== null) pillView.grip.hover(hovered)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: if (pillView.pill) pillView.pill.showMenu()
    }
}
