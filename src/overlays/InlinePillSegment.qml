import QtQuick
import Parlavent

// One button of the rewrite pill: a symbol and a title, or either alone. A dimmed segment (while
// the speaker reads) shows its title in the soft text colour. The hover wash follows the pill's
// capsule at its ends.
Item {
    id: segment
    property string symbol
    property string title
    property bool dimmed: false
    property bool roundLeft: false
    property bool roundRight: false
    property string accessibleName
    signal activated

    implicitWidth: 10 + label.implicitWidth + (title.length > 0 ? 13 : 10)
    implicitHeight: label.implicitHeight + 12
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: if (segment.enabled) segment.activated()
    // A Tab stop where the pill stands in a window of the app's own (the setup demos).
    activeFocusOnTab: enabled
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            segment.activated()
        }
    }

    PillWash {
        anchors.fill: parent
        visible: hover.hovered && segment.enabled
        roundLeft: segment.roundLeft
        roundRight: segment.roundRight
    }
    Row {
        id: label
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7
        SymbolIcon {
            objectName: "pillSymbol"
            anchors.verticalCenter: parent.verticalCenter
            visible: segment.symbol.length > 0
            name: segment.symbol
            size: 13
            weight: Font.DemiBold
            color: Colors.teal
        }
        Text {
            objectName: "pillTitle"
            anchors.verticalCenter: parent.verticalCenter
            visible: segment.title.length > 0
            text: segment.title
            font: Typography.font(11.5, Font.DemiBold)
            color: segment.dimmed ? Colors.textSecondary : Colors.textPrimary
        }
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: segment.activated()
    }
    FocusRing {
        cornerRadius: height / 2
    }
}
