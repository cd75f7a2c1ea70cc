import QtQuick
import Parlavent

// The selected-text background behind a demo's selection.
Rectangle {
    property real selectionWidth: 0
    implicitWidth: selectionWidth
    implicitHeight: 18
    color: Colors.selectedText
}
