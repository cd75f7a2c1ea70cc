import QtQuick
import Parlavent

// The top of the draft pane: the format bar and the rule under it. `bar` is the editor's
// FormatBar object.
Column {
    id: top
    property QtObject bar: null

    Repeater {
        model: top.bar ? 1 : 0
        FormatBar {
            width: top.width
            bar: top.bar
        }
    }
    Rectangle {
        width: top.width
        height: 1
        color: Colors.separator
    }
}
