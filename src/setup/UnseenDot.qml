import QtQuick
import Parlavent

// The small dot of a demo tab not opened yet: 5 × 5, pulsing between full opacity and 0.3,
// 0.9 s each way, for as long as it exists (also while its tab hides it with opacity 0) and its
// window can be seen.
Item {
    id: dot
    implicitWidth: 5
    implicitHeight: 5
    Accessible.ignored: true

    Rectangle {
        objectName: "unseenDotFill"
        anchors.fill: parent
        radius: 2.5
        color: Colors.accent
        SequentialAnimation on opacity {
            running: dot.OnScreen.shown && !Motion.drawsStill
            loops: Animation.Infinite
            NumberAnimation { to: 0.3; duration: 900; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutQuad }
        }
    }
}
