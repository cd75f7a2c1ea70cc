import QtQuick
import Parlavent

// The rewrite pill beside a selection in a followed field: Ask, Rewrite, Translate and Read
// aloud in a capsule. While the speaker reads anything, the first three are dimmed and lose
// their symbols, and Read aloud becomes Stop. While the pointer is over it, its grip's dots slide
// in on the left; while dragged, it lifts.
Item {
    id: pillView
    // The InlinePillModel and its OverlayGrip (none: no grip).
    property QtObject pill
    property QtObject grip
    readonly property bool speaking: pill !== null && pill.speaking
    readonly property real strip: grip !== null && grip.hasRoom ? 12 : 0
    readonly property real liftPadding: grip !== null && grip.hasLiftRoom ? 6 : 0

    implicitWidth: liftPadding * 2 + strip + segments.implicitWidth
    implicitHeight: liftPadding * 2 + segments.implicitHeight

    Item {
        id: lifted
        x: pillView.liftPadding
        y: pillView.liftPadding
        width: pillView.strip + segments.implicitWidth
        height: segments.implicitHeight
        scale: pillView.grip !== null && pillView.grip.isLifted ? 1.04 : 1
        Behavior on scale {
            enabled: !Motion.drawsStill
            NumberAnimation {
                duration: 150
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Motion.arrivalCurve
            }
        }

        // Behind the strip only while the grip shows.
        Rectangle {
            objectName: "pillBackground"
            x: pillView.grip !== null && pillView.grip.isShown ? 0 : pillView.strip
            width: parent.width - x
            height: parent.height
            radius: height / 2
            color: Colors.panelBackground
            border.width: 1
            border.color: Colors.overlayBorder
        }

        GripDots {
            objectName: "pillGrip"
            grip: pillView.grip
            strip: pillView.strip
        }

        Row {
            id: segments
            objectName: "pillSegments"
            x: pillView.strip
            enabled: pillView.pill !== null && !pillView.pill.busy

            InlinePillAskSegment {
                objectName: "pillAsk"
                visible: pillView.pill !== null && pillView.pill.canAsk
                dimmed: pillView.speaking
                onActivated: pillView.pill.ask()
            }
            PillDivider {
                visible: pillView.pill !== null && pillView.pill.canAsk
            }
            InlinePillSegment {
                objectName: "pillRewrite"
                visible: pillView.pill !== null && pillView.pill.canRewrite
                symbol: pillView.speaking ? "" : "pencil"
                title: qsTr("Rewrite")
                dimmed: pillView.speaking
                roundLeft: pillView.pill !== null && !pillView.pill.canAsk
                accessibleName: qsTr("Rewrite the selection")
                onActivated: pillView.pill.rewrite()
            }
            PillDivider {
                visible: pillView.pill !== null && pillView.pill.canRewrite
            }
            InlinePillSegment {
                objectName: "pillTranslate"
                symbol: pillView.speaking ? "" : "translate"
                title: qsTr("Translate")
                dimmed: pillView.speaking
                roundLeft: pillView.pill !== null && !pillView.pill.canAsk && !pillView.pill.canRewrite
                accessibleName: qsTr("Translate the selection")
                onActivated: pillView.pill.translate()
            }
            PillDivider {}
            InlinePillSegment {
                objectName: "pillSpeak"
                symbol: pillView.speaking ? "stop.fill" : "speaker.wave.2"
                title: pillView.speaking ? qsTr("Stop") : ""
                roundRight: true
                accessibleName: pillView.speaking ? qsTr("Stop reading") : qsTr("Read the selection aloud")
                onActivated: pillView.pill.speak()
            }
        }
    }

    HoverHandler {
        onHoveredChanged: if (pillView.grip !== null) pillView.grip.hover(hovered)
    }
}
