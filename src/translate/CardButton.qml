import QtQuick
import QtQuick.Controls
import Parlavent

// A button of the reading and Pronounce cards: an optional symbol and a title, 28 points high,
// in the plain or prominent look; dimmed when disabled.
Item {
    id: button
    property string text
    property string symbol: ""
    property string helpText: ""
    property bool prominent: false
    readonly property var colors: ControlStyles.settingsButtonColors(false, prominent, enabled, tap.pressed, hover.hovered)
    signal clicked()

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 28
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) button.clicked()
    // Tab skips a disabled button.
    activeFocusOnTab: enabled
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            button.clicked()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: Colors[button.colors.fill]
        antialiasing: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors[button.colors.border]
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5
        readonly property color tint: button.colors.text === "white" ? "white" : Colors[button.colors.text]
        SymbolIcon {
            objectName: "buttonSymbol"
            visible: button.symbol.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol
            size: 11
            color: content.tint
        }
        Text {
            objectName: "buttonLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: Typography.font(12.5, Font.DemiBold)
            color: content.tint
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        id: tap
        enabled: button.enabled
        onTapped: button.clicked()
    }
    FocusRing {
        cornerRadius: 7
    }
    ToolTip.text: helpText
    ToolTip.visible: helpText.length > 0 && hover.hovered
    ToolTip.delay: 700
}
