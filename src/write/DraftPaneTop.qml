import QtQuick
import Parlavent

// The top of the draft pane: the format bar and the rule under it. `bar` is the editor's
// FormatBar object.
Column {
    id: top
    required property var bar

    FormatBar {
        width: top.width
        bar: top.bar
    }
    Rectangle {
        width: top.width
        height: 1
        color: Colors.separator
    }
}
