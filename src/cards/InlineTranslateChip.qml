import QtQuick
import Parlavent

// A language chip of the translate card's direction: the language's name (a skeleton while it
// waits for the first result) and a chevron; a click pops up its menu from the anchor below it.
Item {
    id: chip
    property string value
    property bool pending: false
    property string accessibleName
    // The card keys' Tab reached the chip, which a card over another app never focuses.
    property bool reached: false
    signal open(QtObject anchor)

    function press() {
        if (chip.enabled)
            chip.open(anchor)
    }

    implicitWidth: content.implicitWidth + 15
    implicitHeight: content.implicitHeight + 6
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: if (chip.enabled) chip.open(anchor)

    MenuAnchor {
        id: anchor
        view: chip
    }
    Rectangle {
        anchors.fill: parent
        radius: 5
        color: anchor.isOpen ? Colors.controlFillHover : Colors.controlFill
        CardBorder {
            radius: parent.radius
            borderColor: Colors.controlBorder
        }
    }
    Row {
        id: content
        x: 8
        y: 3
        spacing: 5
        Skeleton {
            active: chip.pending
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: chip.objectName + "Text"
                text: chip.value
                textFormat: Text.PlainText
                maximumLineCount: 1
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: 7
            weight: Font.Bold
            color: Colors.textSecondary
        }
    }
    HoverWash {
        cornerRadius: 5
    }
    TapHandler {
        onTapped: chip.open(anchor)
    }
    FocusRing {
        cornerRadius: 5
        shown: chip.reached
    }
}
