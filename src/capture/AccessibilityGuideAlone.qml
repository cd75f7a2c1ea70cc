import QtQuick
import Parlavent

// The guide's card on its own, with the permission's status row under it, until the Setup
// window hosts the guide. `guide` is the AccessibilityGuide, `statusRow` an
// AccessibilityStatusRowModel.
Item {
    id: alone
    property var guide
    property var statusRow

    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight + row.implicitHeight

    // One surface: the card's own background covers the top, its border parts it from the row.
    CardBackground {
        radius: 12
        fill: Colors.panelBackground
        borderColor: Colors.panelSeparator
    }
    AccessibilityGuideCard {
        id: card
        guide: alone.guide
        width: implicitWidth
        height: implicitHeight
    }
    AccessibilityStatusRow {
        id: row
        objectName: "guideStatusRow"
        model: alone.statusRow
        x: 14
        y: card.height
        width: alone.width - 28
        height: implicitHeight
    }
}
