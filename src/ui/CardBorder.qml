import QtQuick

// The one-point border drawn inside the edge of a rounded shape; lay it over a background.
Rectangle {
    property color borderColor
    anchors.fill: parent
    color: "transparent"
    border.width: 1
    border.color: borderColor
    antialiasing: true
    Accessible.ignored: true
}
