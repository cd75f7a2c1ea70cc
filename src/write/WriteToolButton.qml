import QtQuick
import QtQuick.Controls
import Parlavent

// The small icon button of the Write window: a symbol in the secondary text colour in a 28 × 24
// frame, with the hover wash in a rounded rectangle while the pointer is over it. The label is
// its accessible name and the help its tooltip.
Item {
    id: button
    property string symbol
    property string label
    property string help: label
    signal activated()

    implicitWidth: 28
    implicitHeight: 24
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (enabled) button.activated()
    activeFocusOnTab: enabled
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            button.activated()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Colors.hoverWash
        visible: hover.hovered && button.enabled
    }
    SymbolIcon {
        anchors.centerIn: parent
        name: button.symbol
        size: 13
        color: Colors.textSecondary
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        enabled: button.enabled
        onTapped: button.activated()
    }
    FocusRing {
        cornerRadius: 6
    }
    ToolTip.text: help
    ToolTip.visible: help.length > 0 && hover.hovered
    ToolTip.delay: 700
}
