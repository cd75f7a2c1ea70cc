import QtQuick
import Parlavent

// The selected-text background behind a demo's selection, in the desktop's own colour.
Rectangle {
    property real selectionWidth: 0
    implicitWidth: selectionWidth
    implicitHeight: 18
    color: selectionPalette.highlight
    opacity: 0.45
    SystemPalette {
        id: selectionPalette
        colorGroup: SystemPalette.Active
    }
}
