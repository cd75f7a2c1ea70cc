import QtQuick
import Parlavent

// The round marker in front of a setup step: a green tick when done, a ring with a dot at the
// current step, an empty ring otherwise. The row's accessibility value speaks for it.
Item {
    id: marker
    property bool done: false
    property bool here: false
    readonly property string variant: done ? "done" : here ? "here" : "open"

    implicitWidth: 16
    implicitHeight: 16
    Accessible.ignored: true

    Rectangle {
        objectName: "stepMarkerRing"
        anchors.fill: parent
        radius: 8
        antialiasing: true
        color: marker.done ? Colors.successBadgeFill : "transparent"
        border.width: 1.5
        border.color: marker.done ? Colors.success : marker.here ? Colors.accent : Colors.overlayBorder
    }
    Rectangle {
        objectName: "stepMarkerDot"
        visible: marker.variant === "here"
        anchors.centerIn: parent
        width: 6
        height: 6
        radius: 3
        color: Colors.accent
    }
    SymbolIcon {
        objectName: "stepMarkerTick"
        visible: marker.done
        anchors.centerIn: parent
        name: "checkmark"
        size: 7.5
        weight: Font.Black
        color: Colors.success
    }
}
