import QtQuick
import Parlavent

// The text button of cards, panels and setup pages: a semibold one-line label on a rounded
// rectangle, prominent (the recommended action) or plain, in one of six sizes. The wash shows
// the press over the hover; a disabled button shows none and is dimmed.
Item {
    id: button
    property string text
    property bool isProminent: false
    property string size: "card" // card, draft, status, small, setup, row
    property string help: ""
    // The label's colour, when it is not the look's own (a warning action).
    property color textColor: isProminent ? Colors.onAccent : Colors.textPrimary
    readonly property bool pressed: tap.pressed
    readonly property bool hovered: hover.hovered
    readonly property var metrics: ({
        card: [12, 13, 13, 26, 6], draft: [11.5, 12, 12, 24, 6], status: [11.5, 11, 11, 26, 6],
        small: [11, 9, 10, 21, 5], setup: [12, 14, 14, 28, 6], row: [11.5, 12, 13, 26, 6]
    })[size]
    readonly property real padding: isProminent ? metrics[1] : metrics[2]
    readonly property string wash: !enabled ? "none" : pressed ? "press" : hovered ? "hover" : "none"
    signal clicked()

    implicitWidth: label.implicitWidth + 2 * padding
    implicitHeight: metrics[3]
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
        radius: button.metrics[4]
        color: button.isProminent ? Colors.accent : Colors.controlFill
        antialiasing: true
        CardBorder {
            visible: !button.isProminent
            radius: parent.radius
            borderColor: Colors.controlBorder
        }
    }
    Text {
        id: label
        objectName: "buttonLabel"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 2 * button.padding)
        text: button.text
        font: Typography.font(button.metrics[0], Font.DemiBold)
        color: button.textColor
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
    Rectangle {
        objectName: "buttonWash"
        anchors.fill: parent
        radius: button.metrics[4]
        color: button.wash === "press" ? Colors.rgb(0x000000, 0.12) : Colors.hoverWash
        visible: button.wash !== "none"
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
        cornerRadius: button.metrics[4]
    }
    HoverToolTip {
        text: button.help
        shown: hover.hovered
    }
}
