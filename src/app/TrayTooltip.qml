import QtQuick
import Parlavent

// A control's tooltip, shown under it after the pointer rests on it for a moment. Drawn in the
// panel itself: light to load, and the panel is where the pointer is. It is centred under the
// control but kept 4 points inside the panel, so that a control at the edge (the gear) keeps its
// tooltip whole; where no room is left below, it shows above.
Rectangle {
    id: tip
    property string text
    // The control: the tooltip's loader sits at its top left corner.
    readonly property Item control: parent ? parent.parent : null
    readonly property Item panel: control && control.Window.window ? control.Window.window.contentItem : null
    readonly property point origin: control && panel ? control.mapToItem(panel, 0, 0) : Qt.point(0, 0)

    objectName: "trayTooltip"
    x: {
        if (!control)
            return 0
        const centred = origin.x + (control.width - width) / 2
        const room = panel ? panel.width : centred + width
        return Math.max(4, Math.min(room - width - 4, centred)) - origin.x
    }
    y: {
        if (!control)
            return 0
        const below = control.height + 4
        const fitsBelow = !panel || origin.y + below + height <= panel.height - 4
        return fitsBelow ? below : -height - 4
    }
    z: 2000
    width: tipText.implicitWidth + 12
    height: tipText.implicitHeight + 6
    radius: 4
    color: Colors.panelBackground
    border.width: 0.5
    border.color: Colors.overlayBorder
    opacity: 0
    Accessible.ignored: true

    Text {
        id: tipText
        anchors.centerIn: parent
        text: tip.text
        font: Typography.font(11)
        color: Colors.textPrimary
    }
    Timer {
        interval: 600
        running: true
        onTriggered: tip.opacity = 1
    }
}
