import QtQuick
import Parlavent

// What the clear overlay in front of the Setup window shows during the hello entry: the mascot
// greeting from the hello page's place (its mood 0.15 s in), and a window-coloured plate that stays
// invisible on the mascot's square until 1.15 s, then grows to the whole window in 0.5 s (fully
// opaque at 1.3 s). `markRect` is the mascot's square from the top left. The plate grows to the
// overlay's size, so its timeline starts once the overlay has one.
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
    readonly property bool sized: width > 0 && height > 0
    property bool started: false
    function begin() {
        if (sized && !started) {
            started = true
            // Read now: an animation's end values are taken as they were when it was made.
            growWidth.to = width
            growHeight.to = height
            entry.start()
        }
    }
    onSizedChanged: begin()
    Component.onCompleted: begin()
    SequentialAnimation {
        id: entry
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
                id: growWidth
                target: plate
                property: "width"
                duration: 500
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1]
            }
            NumberAnimation {
                id: growHeight
                target: plate
                property: "height"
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
