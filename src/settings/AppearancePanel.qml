import QtQuick
import Parlavent

// The appearance choice: follow the desktop, or keep Parlavent light or dark, as three clickable
// miniature windows with the current one marked.
Card {
    id: panel
    // A SettingsViewModel (its appearance: 0 auto, 1 light, 2 dark).
    property QtObject model

    fill: Colors.sectionFill
    borderColor: Colors.separator
    horizontalPadding: 16
    verticalPadding: 14
    radius: 10

    function choose(index) {
        const option = optionList.itemAt(index)
        if (!option)
            return
        model.appearance = index
        option.forceActiveFocus(Qt.TabFocusReason)
    }

    Item {
        width: panel.width - 34
        height: Math.max(rowText.implicitHeight, options.implicitHeight)
        SettingsRowText {
            id: rowText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - options.width - 16
            title: qsTr("Appearance")
            detail: qsTr("Follow your desktop\u2019s setting, or pin Parlavent to light or dark.")
        }
        Row {
            id: options
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Repeater {
                id: optionList
                model: [qsTr("Auto"), qsTr("Light"), qsTr("Dark")]
                // Tab stops that Space chooses; Left and Right choose the neighbour.
                TapButton {
                    id: option
                    required property int index
                    required property string modelData
                    readonly property bool selected: panel.model.appearance === index
                    objectName: "appearance." + ["auto", "light", "dark"][index]
                    implicitWidth: 96
                    implicitHeight: optionColumn.implicitHeight
                    ringRadius: 8
                    Accessible.role: Accessible.RadioButton
                    Accessible.checkable: true
                    Accessible.checked: selected
                    Accessible.name: qsTr("Appearance: %1").arg(modelData)
                    Accessible.selected: selected
                    Accessible.onToggleAction: panel.model.appearance = index
                    onActivated: panel.model.appearance = index
                    Keys.onLeftPressed: panel.choose(index - 1)
                    Keys.onRightPressed: panel.choose(index + 1)
                    Column {
                        id: optionColumn
                        spacing: 8
                        Item {
                            width: 96
                            height: 68
                            // Within the frame's line, so that no edge of the picture shows past it.
                            AppearanceThumbnail {
                                anchors.fill: parent
                                anchors.margins: 1
                                radius: 7
                                setting: option.index
                                clip: true
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: "transparent"
                                border.width: option.selected ? 2 : 1
                                border.color: option.selected ? (Colors.isDark ? Colors.rgb(0x3EE6FF) : Colors.textPrimary)
                                                              : Colors.controlBorder
                            }
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: option.selected
                                name: "checkmark.circle.fill"
                                size: 11
                                color: Colors.tealText
                                Accessible.ignored: true
                            }
                            Text {
                                text: option.modelData
                                font: Typography.font(11.5)
                                color: option.selected ? Colors.tealText : Colors.textSecondary
                            }
                        }
                    }
                    HoverWash { cornerRadius: 8 }
                }
            }
        }
    }
}
