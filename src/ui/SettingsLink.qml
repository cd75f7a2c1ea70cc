import QtQuick
import Parlavent

// A text button drawn as a teal link, underlined while hovered.
Text {
    id: link
    property real size: 12
    readonly property bool pressed: tap.pressed
    signal clicked()

    font.family: Typography.font(size).family
    font.pointSize: Typography.font(size).pointSize
    font.underline: underline.underlined
    color: Colors.teal
    opacity: pressed ? 0.7 : 1
    textFormat: Text.PlainText
    // Tab skips a disabled control.
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: if (enabled) link.clicked()
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            link.clicked()
        }
    }

    HoverUnderline {
        id: underline
        objectName: "linkHover"
    }
    TapHandler {
        id: tap
        onTapped: link.clicked()
    }
    FocusRing {
        cornerRadius: 3
    }
}
