import QtQuick
import Parlavent

// A picture of the desktop's own switch, 30 × 18: it shows a state and never takes a click
// (clicks reach whatever lies under it). With `demonstrates` while off, it slides on and off by
// itself every 3.2 s to show the user what to do; turning it on stops that at once.
Item {
    id: control
    property bool isOn: false
    property bool demonstrates: false
    // 0 off (knob left, grey track), 1 on (knob right, accent track).
    property real phase: isOn ? 1 : 0
    readonly property bool demonstrating: demo.running

    implicitWidth: 30
    implicitHeight: 18
    Accessible.ignored: true

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }
    Rectangle {
        objectName: "systemSwitchTrack"
        anchors.fill: parent
        radius: 9
        antialiasing: true
        color: Qt.tint(Colors.systemSwitchOffTrack, Qt.rgba(system.highlight.r, system.highlight.g, system.highlight.b, control.phase))
    }
    Rectangle {
        // The knob's soft shadow, one point below it.
        x: knob.x
        y: knob.y + 1
        width: 14
        height: 14
        radius: 7
        color: Colors.rgb(0x000000)
        opacity: 0.18
        antialiasing: true
    }
    Rectangle {
        id: knob
        objectName: "systemSwitchKnob"
        width: 14
        height: 14
        radius: 7
        x: 2 + 12 * control.phase
        y: 2
        color: Colors.rgb(0xFFFFFF)  // white in both appearances, as the desktop's own
        antialiasing: true
    }

    // The loop of the demonstration: off 1.216 s, sliding on 0.256 s, on 1.216 s, sliding off
    // 0.256 s, off 0.256 s. A change of isOn or demonstrates restarts it from off.
    SequentialAnimation {
        id: demo
        objectName: "systemSwitchDemo"
        running: control.demonstrates && !control.isOn && control.OnScreen.shown && !Motion.drawsStill
        loops: Animation.Infinite
        onRunningChanged: if (!running) control.phase = Qt.binding(() => control.isOn ? 1 : 0)
        PropertyAction { target: control; property: "phase"; value: 0 }
        PauseAnimation { duration: 1216 }
        NumberAnimation { target: control; property: "phase"; to: 1; duration: 256; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 1216 }
        NumberAnimation { target: control; property: "phase"; to: 0; duration: 256; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 256 }
    }
}
