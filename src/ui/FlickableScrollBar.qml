import QtQuick
import Parlavent

// The vertical scroll bar of a Flickable, made once its window has drawn its first frame: Qt Quick
// Controls, which draws the bar, then loads after the window shows instead of before. The bar shows
// only while the content moves or the pointer is over it, so nothing is missing from that frame.
//   Flickable { id: scroll; FlickableScrollBar { flickable: scroll } }
Loader {
    id: bar
    objectName: "flickableScrollBar"
    required property Flickable flickable

    active: false
    // After the frame's own handling, not in it: whoever waits for that frame goes on first.
    Connections {
        target: bar.active ? null : bar.Window.window
        function onFrameSwapped() { Qt.callLater(bar.makeBar) }
    }
    function makeBar() { active = true }
    onActiveChanged: if (active) setSource(Qt.resolvedUrl("FlickableScrollBarControl.qml"), { flickable: bar.flickable })
}
