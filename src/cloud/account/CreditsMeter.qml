import QtQuick
import Parlavent

// The bar of today's used credits: a faint 4-point capsule, filled from the leading edge to the
// used share, in the warning colour from 90 % on. No share draws an empty bar. The card's label
// carries the numbers, so the meter is hidden from assistive software.
Item {
    id: meter
    // The used share from 0 to 1; undefined when there is none.
    property var share: undefined
    readonly property real shown: share === undefined || share === null ? 0 : Math.max(0, Math.min(1, share))
    readonly property bool warns: share !== undefined && share !== null && share >= 0.9

    implicitWidth: 100
    implicitHeight: 4
    Accessible.ignored: true

    Rectangle {
        objectName: "creditsMeterTrack"
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(Colors.textSecondary.r, Colors.textSecondary.g, Colors.textSecondary.b, 0.18)
        antialiasing: true
    }
    Rectangle {
        objectName: "creditsMeterFill"
        height: parent.height
        width: parent.width * meter.shown
        visible: width > 0
        radius: height / 2
        color: meter.warns ? Colors.warning : Colors.teal
        antialiasing: true
    }
}
