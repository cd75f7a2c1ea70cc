import QtQuick
import Parlavent

// The compact bordered push button of the app's own windows, 24 points high, in the plain,
// prominent and destructive looks; dimmed when disabled.
Item {
    id: button
    property string text
    property bool prominent: false
    property bool destructive: false
    readonly property bool pressed: tap.pressed
    readonly property bool hovered: hover.hovered
    readonly property var colors: ControlStyles.settingsButtonColors(destructive, prominent, enabled, pressed, hovered)
    signal clicked()

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 24
    opacity: enabled ? 1 : 0.45
    // Tab skips a disabled control.
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) button.clicked()
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            button.clicked()
        }
    }

    Rectangle {
        objectName: "buttonBody"
        anchors.fill: parent
        radius: 6
        color: Colors[button.colors.fill]
        antialiasing: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors[button.colors.border]
        }
    }
    Text {
        id: label
        objectName: "buttonLabel"
        anchors.centerIn: parent
        text: button.text
        font: Typography.font(11.5)
        color: button.colors.text === "white" ? "white" : Colors[button.colors.text]
        elide: Text.ElideRight
        maximumLineCount: 1
        width: Math.min(implicitWidth, button.width - 24)
        Accessible.ignored: true
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
    FocusRing {
        cornerRadius: 6
    }
}
