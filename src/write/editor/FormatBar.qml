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

                // A tool button: the symbol in the secondary text colour, a hover wash.
                Rectangle {
                    objectName: "format." + slot.modelData.symbol
                    visible: slot.modelData.kind === "button"
                    anchors.centerIn: parent
                    width: 28
                    height: 24
                    radius: 6
                    color: buttonArea.containsMouse ? Colors.controlFill : "transparent"
                    Accessible.role: Accessible.Button
                    Accessible.name: slot.modelData.label
                    Accessible.onPressAction: root.bar.activate(slot.index)
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: slot.modelData.kind === "button" ? slot.modelData.symbol : ""
                        size: 13
                        color: Colors.textSecondary
                    }
                    MouseArea {
                        id: buttonArea
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: slot.modelData.kind === "button"
                        onClicked: root.bar.activate(slot.index)
                        ToolTip.visible: containsMouse
                        ToolTip.text: slot.modelData.help
                        ToolTip.delay: 800
                    }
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
                }
            }
        }
    }
}
