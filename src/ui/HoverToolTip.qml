import QtQuick
import Parlavent

// The delayed tooltip of a control, made only while the control is hovered: Qt Quick Controls,
// which draws it, then loads on the first hover instead of with the window's first frame.
//   HoverToolTip { text: button.helpText; shown: hover.hovered }
Loader {
    id: tip
    objectName: "hoverToolTip"
    property string text
    property bool shown: false

    anchors.fill: parent
    active: shown && text.length > 0
    onActiveChanged: if (active) setSource(Qt.resolvedUrl("DelayedToolTip.qml"), { text: Qt.binding(() => tip.text) })
}
