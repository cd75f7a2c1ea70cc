import QtQuick
import Parlavent

// The small text button that opens a report: a medium title in the secondary ink, which takes the
// primary ink on a rounded highlight while the pointer is over it.
TapButton {
    id: button
    property string title
    readonly property bool isHovered: hover.hovered
    signal action()

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 10
    ringRadius: 6
    Accessible.name: title
    onActivated: button.action()

    Rectangle {
        objectName: "quietReportFill"
        anchors.fill: parent
        radius: 6
        antialiasing: true
        color: button.isHovered ? Colors.controlFill : "transparent"
    }
    Text {
        id: label
        objectName: "quietReportTitle"
        anchors.centerIn: parent
        text: button.title
        textFormat: Text.PlainText
        font: Typography.font(12, Font.Medium)
        color: button.isHovered ? Colors.textPrimary : Colors.textSecondary
    }
    HoverHandler {
        id: hover
    }
}
