import QtQuick
import Parlavent

// The top of the draft pane: the format bar and the rule under it. `bar` is the editor's
// FormatBar object.
Column {
    id: top
    property QtObject bar: null

    Loader {
        width: top.width
        active: top.bar !== null
        sourceComponent: FormatBar {
            bar: top.bar
        }
    }
    Rectangle {
        width: top.width
        height: 1
        color: Colors.separator
    }
}
