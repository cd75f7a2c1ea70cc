import QtQuick
import Parlavent

// What the clear overlay in front of the Setup window shows during the hello entry: the mascot
// greeting from the hello page's place (its mood 0.15 s in), and a window-coloured plate that stays
// invisible on the mascot's square until 1.15 s, then grows to the whole window in 0.5 s (fully
// opaque at 1.3 s). `markRect` is the mascot's square from the top left.
Item {
    id: overlay
    property rect markRect: Qt.rect(294, 61, 132, 132)
    property bool plateHidden: false

    Rectangle {
        id: plate
        objectName: "helloPlate"
        visible: !overlay.plateHidden
        x: overlay.markRect.x
        y: overlay.markRect.y
        width: overlay.markRect.width
        height: overlay.markRect.height
        radius: overlay.markRect.width / 4
        opacity: 0
        color: Colors.windowBackground
        border.width: 1
        border.color: Colors.controlBorder
        antialiasing: true
    }
    AnimatedMark {
        id: mark
        objectName: "helloEntryMark"
        x: overlay.markRect.x
        y: overlay.markRect.y
        size: overlay.markRect.width
    }
    Timer {
        interval: 150
        running: true
        onTriggered: mark.mood = "meet"
    }
    SequentialAnimation {
        running: true
        PauseAnimation { duration: 1150 }
        ParallelAnimation {
            NumberAnimation {
                target: plate
                properties: "x,y"
                to: 0
                duration: 500
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1]
            }
            NumberAnimation {
                target: plate
                property: "width"
                to: overlay.width
                duration: 500
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1]
            }
            NumberAnimation {
                target: plate
                property: "height"
                to: overlay.height
                duration: 500
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1]
            }
            NumberAnimation {
                target: plate
                property: "radius"
                to: 10
                duration: 500
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1]
            }
            NumberAnimation { target: plate; property: "opacity"; to: 1; duration: 150 }
        }
    }
}
