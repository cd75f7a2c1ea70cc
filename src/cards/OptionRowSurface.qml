import QtQuick
import Parlavent

// The surface of every selectable row of the inline cards (issue rows, rewrite options and their
// placeholders): the content stretched across the card's width, padded by the card padding plus
// the border, on a rounded fill with a one-point border. The focused row takes the focused
// colours; size and layout stay the same. A press anywhere on the surface, padding included,
// reaches the row through `tapped`.
Item {
    id: surface
    default property alias content: holder.data
    property bool selected: false
    readonly property real horizontalPadding: 13
    readonly property real verticalPadding: 11
    signal tapped

    implicitWidth: holder.childrenRect.width + 2 * horizontalPadding
    implicitHeight: holder.childrenRect.height + 2 * verticalPadding

    CardBackground {
        objectName: "optionRowBackground"
        radius: 8
        fill: surface.selected ? Colors.panelInsetFill : Colors.sectionFill
        borderColor: surface.selected ? Colors.accent : Colors.separator
    }
    TapHandler {
        onTapped: surface.tapped()
    }
    Item {
        id: holder
        x: surface.horizontalPadding
        y: surface.verticalPadding
        width: surface.width - 2 * surface.horizontalPadding
        height: surface.height - 2 * surface.verticalPadding
    }
}
