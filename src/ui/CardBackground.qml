import QtQuick

// A filled rounded shape with its one-point border, behind a card's content.
Rectangle {
    property color fill
    property color borderColor
    anchors.fill: parent
    color: fill
    antialiasing: true
    Accessible.ignored: true

    CardBorder {
        radius: parent.radius
        borderColor: parent.borderColor
    }
}
