import QtQuick
import Parlavent

// The empty text field of a feature demo, exactly `fieldWidth` × `fieldHeight`; the lines, caret
// and selection are parts of their own over it.
Rectangle {
    property real fieldWidth: 0
    property real fieldHeight: 0
    implicitWidth: fieldWidth
    implicitHeight: fieldHeight
    radius: 8
    color: Colors.fieldBackground
    border.width: 1
    border.color: Colors.controlBorder
    antialiasing: true
}
