import QtQuick
import QtQuick.Window
import Parlavent

// The small info button beside a feature's title in Settings. Pointing at it, or clicking it,
// opens a popover under it that plays the feature's demo in a loop; leaving closes it, and so do
// Escape and a click elsewhere. `script` is called at every opening, so the demo shows the
// settings of that moment (the recorded shortcut, the check source).
//   DemoButton { feature: qsTr("Auto-check"); script: () => FeatureDemos.autoCheck("") }
Item {
    id: button
    property string feature
    property var script: () => ({ width: 0, height: 0, loop: 0, summary: "", parts: [] })
    property bool isOpen: false
    property bool isHovered: false
    readonly property bool highlighted: isHovered || isOpen

    objectName: "demoButton"
    implicitWidth: icon.width
    implicitHeight: icon.height
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("See how %1 works").arg(feature)
    Accessible.onPressAction: isOpen = true
    // A Tab stop: Space or Return opens the demo and closes it again.
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            button.isOpen = !button.isOpen
        }
    }

    Rectangle {
        objectName: "demoButtonWash"
        anchors.centerIn: icon
        width: icon.width + 6
        height: icon.height + 6
        radius: width / 2
        color: Colors.tealWash
        opacity: button.highlighted ? 1 : 0
        Behavior on opacity {
            enabled: !Motion.drawsStill
            NumberAnimation {
                duration: 120
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Motion.easeInOutCurve
            }
        }
    }
    SymbolIcon {
        id: icon
        objectName: "demoButtonIcon"
        name: "info.circle"
        size: 12
        color: button.highlighted ? Colors.teal : Colors.textTertiary
        Behavior on color {
            enabled: !Motion.drawsStill
            ColorAnimation {
                duration: 120
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Motion.easeInOutCurve
            }
        }
    }
    HoverHandler {
        id: hover
        onHoveredChanged: {
            button.isHovered = hovered
            button.isOpen = hovered
        }
    }
    TapHandler {
        // The hit shape is the circle inside the symbol's frame.
        onTapped: eventPoint => {
            const dx = eventPoint.position.x - icon.width / 2
            const dy = eventPoint.position.y - icon.height / 2
            if (dx * dx + dy * dy <= icon.width * icon.width / 4)
                button.isOpen = true
        }
    }
    FocusRing {
        anchors.fill: icon
        cornerRadius: icon.width / 2
    }
    Shortcut {
        sequence: "Escape"
        enabled: button.isOpen
        onActivated: button.isOpen = false
    }
    DemoPopoverWatch {
        popover: popover
        anchor: button
        active: button.isOpen
        onDismissed: button.isOpen = false
    }

    Window {
        id: popover
        objectName: "demoPopover"
        readonly property real arrowHeight: 8
        readonly property point anchorPoint: {
            button.isOpen // placed again at every opening
            return button.mapToGlobal(button.width / 2, button.height + 4)
        }
        flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
        transientParent: button.Window.window
        color: "transparent"
        width: frame.implicitWidth
        height: frame.implicitHeight + arrowHeight
        // Centred under the button, but kept on its screen; the arrow stays under the button.
        x: {
            const centred = anchorPoint.x - width / 2
            const left = button.Screen.virtualX
            return Math.max(left, Math.min(centred, left + button.Screen.width - width))
        }
        y: anchorPoint.y
        visible: button.isOpen

        Canvas {
            objectName: "demoPopoverArrow"
            x: Math.max(10, Math.min(popover.anchorPoint.x - popover.x - 9, popover.width - 28))
            width: 18
            height: popover.arrowHeight + 1
            readonly property color fill: Colors.windowBackground
            readonly property color edge: Colors.separator
            onFillChanged: requestPaint()
            onPaint: {
                const context = getContext("2d")
                context.reset()
                context.beginPath()
                context.moveTo(0, height)
                context.lineTo(width / 2, 0.5)
                context.lineTo(width, height)
                context.closePath()
                context.fillStyle = fill
                context.fill()
                context.beginPath()
                context.moveTo(0, height - 1)
                context.lineTo(width / 2, 0.5)
                context.lineTo(width, height - 1)
                context.strokeStyle = edge
                context.lineWidth = 1
                context.stroke()
            }
        }
        Rectangle {
            id: frame
            y: popover.arrowHeight
            implicitWidth: (stageLoader.item ? stageLoader.item.implicitWidth : 0) + 48
            implicitHeight: (stageLoader.item ? stageLoader.item.implicitHeight : 0) + 44
            width: implicitWidth
            height: implicitHeight
            radius: 10
            color: Colors.windowBackground
            border.width: 1
            border.color: Colors.separator
            Rectangle {
                objectName: "demoPanel"
                x: 12
                y: 12
                width: parent.width - 24
                height: parent.height - 24
                radius: 8
                color: Colors.panelFieldFill
                border.width: 1
                border.color: Colors.panelFieldBorder
                antialiasing: true
                Loader {
                    id: stageLoader
                    x: 12
                    y: 10
                    active: button.isOpen
                    sourceComponent: FeatureDemoStage {
                        // Called once per opening; the stage keeps this script while it is open.
                        Component.onCompleted: script = button.script()
                    }
                }
            }
        }
    }
}
