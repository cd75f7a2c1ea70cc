import QtQuick
import Parlavent

// The 2-point line that fills while sentence suggestions stream in.
Item {
    id: line
    property real fraction: 0

    objectName: "readLine"
    implicitHeight: 2
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        color: Colors.separator
    }
    Rectangle {
        objectName: "readLineFill"
        height: parent.height
        width: Math.max(0, Math.min(1, line.fraction)) * line.width
        color: Colors.accent
        Behavior on width {
            enabled: !Motion.drawsStill
            NumberAnimation {
                duration: 250
                easing.type: Easing.OutQuad
            }
        }
    }
}
