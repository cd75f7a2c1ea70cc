import QtQuick
import Parlavent

// A control's tooltip, shown under it after the pointer rests on it for a moment. Drawn in the
// panel itself (light to load, and the panel is where the pointer is), over everything the panel
// shows. It is centred under the control but kept 4 points inside the panel, so that a control
// at the edge (the gear) keeps its tooltip whole; where no room is left below, it shows above.
Rectangle {
    id: tip
    property string text
    property Item control
    readonly property Item panel: control && control.Window.window ? control.Window.window.contentItem : null
    readonly property point origin: control && panel ? control.mapToItem(panel, 0, 0) : Qt.point(0, 0)

    objectName: "trayTooltip"
    parent: panel
    x: {
        const centred = origin.x + ((control ? control.width : 0) - width) / 2
        return panel ? Math.max(4, Math.min(panel.width - width - 4, centred)) : centred
    }
    y: {
        const below = origin.y + (control ? control.height : 0) + 4
        return !panel || below + height <= panel.height - 4 ? below : origin.y - height - 4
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
