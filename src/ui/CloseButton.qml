import QtQuick
import Parlavent

// The close button of cards and panels: an "xmark" in a 22-point square with a wash while
// hovered. `key` names the key that also closes the surface; it only shows in the tooltip, the
// surface handles the key itself.
Item {
    id: button
    property string label: qsTr("Close")
    property color tint: Colors.textSecondary
    property string key: ""
    readonly property string helpText: KeyNames.closeButtonHelp(key)
    readonly property bool hovered: hover.hovered
    signal clicked()

    implicitWidth: 22
    implicitHeight: 22

    // Tab skips a disabled control.
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.clicked()
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            button.clicked()
        }
    }

    Rectangle {
        objectName: "closeButtonWash"
        anchors.fill: parent
        radius: 5
        color: hover.hovered ? Colors.controlFill : "transparent"
    }
    SymbolIcon {
        anchors.centerIn: parent
        name: "xmark"
        size: 10
        weight: Font.Medium
        color: button.tint
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: button.clicked()
    }
    FocusRing {
        cornerRadius: 5
    }
    HoverToolTip {
        text: button.helpText
        shown: hover.hovered
    }
}
