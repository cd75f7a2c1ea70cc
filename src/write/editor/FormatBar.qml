import QtQuick
import QtQuick.Controls
import Parlavent

// The row of Markdown formatting controls above the draft editor. `bar` is the editor's
// FormatBar object: it holds the items, the heading level and every text; each control hands its
// command back to it.
Item {
    id: root
    required property var bar

    implicitHeight: 38
    implicitWidth: row.implicitWidth + 28
    Accessible.role: Accessible.ToolBar
    // `bar` is bound a moment after the bar is made (inside its Loader).
    Accessible.name: root.bar ? root.bar.label : ""

    Row {
        id: row
        x: 14
        height: parent.height
        spacing: 2

        Repeater {
            model: root.bar ? root.bar.items : []
            delegate: Item {
                id: slot
                required property var modelData
                required property int index
                width: modelData.kind === "divider" ? 11 : modelData.kind === "heading" ? heading.width : 28
                height: row.height

                // A tool button of the Write window: a Tab stop with the ring, Space or Return
                // performs it, the label names it for screen readers and the help is its tooltip.
                WriteToolButton {
                    objectName: "format." + slot.modelData.symbol
                    visible: slot.modelData.kind === "button"
                    enabled: slot.modelData.kind === "button"
                    anchors.centerIn: parent
                    symbol: enabled ? slot.modelData.symbol : ""
                    label: slot.modelData.label
                    help: slot.modelData.help
                    onActivated: root.bar.activate(slot.index)
                }

                Rectangle {
                    visible: slot.modelData.kind === "divider"
                    anchors.centerIn: parent
                    width: 1
                    height: 16
                    color: Colors.separator
                }

                // The heading control: "H" or "H2", a chevron, and the menu of levels below it.
                Rectangle {
                    id: heading
                    objectName: "format.heading"
                    visible: slot.modelData.kind === "heading"
                    anchors.verticalCenter: parent.verticalCenter
                    width: headingRow.implicitWidth + 12
                    height: 24
                    radius: 6
                    color: headingArea.containsMouse ? Colors.controlFill : "transparent"
                    Accessible.role: Accessible.Button
                    Accessible.name: slot.modelData.label
                    Accessible.description: root.bar.headingValue
                    Accessible.onPressAction: root.bar.openHeadingMenu(anchor)
                    activeFocusOnTab: slot.modelData.kind === "heading"
                    Keys.onPressed: (event) => {
                        if (KeyNames.pressesButton(event.key, event.modifiers)) {
                            event.accepted = true
                            root.bar.openHeadingMenu(anchor)
                        }
                    }
                    MenuAnchor {
                        id: anchor
                        view: heading
                    }
                    Row {
                        id: headingRow
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            objectName: "format.heading.title"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.bar.headingTitle
                            font: Typography.font(12.5, Font.DemiBold)
                            color: root.bar.headingLevel > 0 ? Colors.textPrimary : Colors.textSecondary
                        }
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron.down"
                            size: 7.5
                            weight: Font.Bold
                            color: Colors.textSecondary
                        }
                    }
                    MouseArea {
                        id: headingArea
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: slot.modelData.kind === "heading"
                        onClicked: root.bar.openHeadingMenu(anchor)
                        ToolTip.visible: containsMouse
                        ToolTip.text: root.bar.headingHelp
                        ToolTip.delay: 800
                    }
                    FocusRing {
                        cornerRadius: 6
                    }
                }
            }
        }
    }
}
