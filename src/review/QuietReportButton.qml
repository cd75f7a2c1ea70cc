import QtQuick
import Parlavent

// A small report button that shows its frame only while hovered.
Item {
    id: button
    property string title
    signal action()

    implicitWidth: label.implicitWidth + 12
    implicitHeight: 21
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: button.action()

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: hover.hovered ? Colors.controlFill : "transparent"
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: button.title
        font: Typography.font(11)
        color: hover.hovered ? Colors.textPrimary : Colors.textTertiary
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: button.action()
    }
}
