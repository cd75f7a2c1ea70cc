import QtQuick
import Parlavent

// The app's own switch: a 30 × 17 capsule whose knob slides. `label` is not drawn (callers put
// their own text beside it); assistive software reads it with the switch's state.
// One-way: a click asks for the other value through `toggled(on)` and never sets `checked`, so
// the owner's binding stays and the switch shows whatever the owner's model decides.
Item {
    id: control
    property bool checked: false
    property string label
    signal toggled(bool on)
    property bool animateNext: false
    readonly property int slideDuration: 150

    implicitWidth: 30
    implicitHeight: 17
    // Tab skips a disabled control.
    activeFocusOnTab: enabled
    Keys.onPressed: (event) => {
        if (KeyNames.togglesSwitch(event.key, event.modifiers)) {
            event.accepted = true
            control.flip()
        }
    }
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: control.flip()
    Accessible.onPressAction: control.flip()

    function flip() {
        if (!enabled)
            return
        // Only a click slides the knob; changes made elsewhere jump.
        animateNext = true
        settle.restart()
        toggled(!checked)
    }

    Rectangle {
        objectName: "switchTrack"
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? Colors.accent : Colors.switchOffTrack
        Behavior on color {
            enabled: control.animateNext
            ColorAnimation {
                objectName: "switchTrackAnimation"
                duration: control.slideDuration
                easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOutCurve
            }
        }
    }
    Rectangle {
        id: knob
        objectName: "switchKnob"
        width: 13
        height: 13
        radius: 6.5
        y: 2
        x: control.checked ? control.width - 15 : 2
        color: control.checked ? Colors.windowBackground : Colors.switchOffKnob
        Behavior on x {
            enabled: control.animateNext
            NumberAnimation {
                objectName: "switchKnobAnimation"
                duration: control.slideDuration
                easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOutCurve
            }
        }
        Behavior on color {
            enabled: control.animateNext
            ColorAnimation {
                duration: control.slideDuration
                easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOutCurve
            }
        }
    }
    Timer {
        id: settle
        interval: control.slideDuration
        onTriggered: control.animateNext = false
    }
    HoverWash {
        cornerRadius: 8.5
    }
    TapHandler {
        onTapped: control.flip()
    }
    FocusRing {
        cornerRadius: 8.5
        separated: true
    }
}
