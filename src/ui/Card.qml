import QtQuick
import Parlavent

// Content wrapped as a card: padded (plus one point for the border, which so never covers the
// content), on a filled rounded shape with a one-point border inside its edge.
Item {
    id: card
    default property alias content: holder.data
    property color fill: Colors.panelBackground
    property color borderColor: Colors.panelSeparator
    property real horizontalPadding: 10
    property real verticalPadding: 9
    property real radius: 8

    implicitWidth: holder.childrenRect.width + 2 * (horizontalPadding + 1)
    implicitHeight: holder.childrenRect.height + 2 * (verticalPadding + 1)

    CardBackground {
        radius: card.radius
        fill: card.fill
        borderColor: card.borderColor
    }
    Item {
        id: holder
        objectName: "cardContent"
        x: card.horizontalPadding + 1
        y: card.verticalPadding + 1
        width: card.width - 2 * (card.horizontalPadding + 1)
        height: card.height - 2 * (card.verticalPadding + 1)
    }
}
