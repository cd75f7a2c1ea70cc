import QtQuick
import QtQuick.Controls
import Parlavent

// A symbol in a 24-point square that takes clicks on its whole area, with a wash while hovered.
TapButton {
    id: button
    property string symbol
    property string label
    property string help: ""
    signal clicked()

    implicitWidth: 24
    implicitHeight: 24
    opacity: enabled ? 1 : 0.5
    ringRadius: 5
    Accessible.name: label
    onActivated: button.clicked()

    HoverWash {
        anchors.fill: parent
        cornerRadius: 5
    }
    SymbolIcon {
        anchors.centerIn: parent
        name: button.symbol
        size: 11.5
        weight: Font.Medium
        color: Colors.textSecondary
    }
    ToolTip.visible: help.length > 0 && hover.hovered
    ToolTip.text: help
    HoverHandler {
        id: hover
    }
}
