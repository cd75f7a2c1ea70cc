import QtQuick
import Parlavent

// The Shortcuts tab: a card per global shortcut with its recorder, then how recording works,
// the same actions without keys, and Restore Defaults.
Column {
    id: panel
    // A HotkeyPanelModel.
    property QtObject model

    spacing: 14
    // What a card shows once the model is gone (while the view is taken down).
    readonly property var noCard: ({name: "", title: "", detail: "", keycaps: [], recording: false, label: "",
                                    message: "", lead: "", chips: [], linksToProfile: false})
    // The panel's model comes after the panel is made (the window sets it): told once it is there.
    property bool toldShown: false
    function tellShown() {
        if (model && !toldShown) {
            toldShown = true
            model.panelShown()
        }
    }
    onModelChanged: tellShown()
    Component.onCompleted: tellShown()
    Component.onDestruction: if (model && toldShown) model.panelHidden()

    // A card per shortcut, kept while its content changes (a click between press and release
    // must still land on the card it began on).
    Repeater {
        model: 3
        Card {
            id: card
            required property int index
            readonly property var modelData: panel.model ? panel.model.cards[index] : panel.noCard
            objectName: "shortcuts.card." + modelData.name
            width: panel.width
            fill: Colors.sectionFill
            borderColor: Colors.separator
            horizontalPadding: 16
            verticalPadding: 14
            radius: 10
            Column {
                width: panel.width - 34
                Item {
                    width: parent.width
                    height: Math.max(rowText.implicitHeight, recorder.height)
                    SettingsRowText {
                        id: rowText
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - recorder.width - 16
                        title: card.modelData.title
                        detail: card.modelData.detail
                        DemoButton {
                            objectName: "shortcuts.demo." + card.modelData.name
                            feature: card.modelData.title
                            script: () => FeatureDemos.shortcut(card.modelData.name, card.modelData.demoKeys, card.modelData.profileName)
                        }
                    }
                    TapButton {
                        id: recorder
                        objectName: "shortcuts.recorder." + card.modelData.name
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: card.modelData.recording ? prompt.implicitWidth : keys.implicitWidth + 18
                        height: card.modelData.recording ? prompt.implicitHeight : keys.implicitHeight + 14
                        ringRadius: 7
                        Accessible.name: card.modelData.label
                        onActivated: panel.model.toggleRecording(card.modelData.name)
                        Rectangle {
                            anchors.fill: parent
                            visible: !card.modelData.recording
                            radius: 7
                            color: Colors.fieldBackground
                            antialiasing: true
                            CardBorder {
                                radius: 7
                                borderColor: Colors.controlBorder
                            }
                        }
                        Row {
                            id: keys
                            x: 9
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !card.modelData.recording
                            spacing: 4
                            Repeater {
                                model: card.modelData.keycaps
                                ShortcutKeycap {
                                    required property string modelData
                                    label: modelData
                                }
                            }
                        }
                        RecordingPrompt {
                            id: prompt
                            visible: card.modelData.recording
                        }
                        HoverWash { cornerRadius: 7 }
                    }
                }
                Text {
                    objectName: "shortcuts.message." + card.modelData.name
                    topPadding: 8
                    width: parent.width
                    visible: text !== ""
                    text: card.modelData.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(11)
                    color: Colors.danger
                }
                Item { width: 1; height: 12 }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Colors.separator
                }
                Item { width: 1; height: 12 }
                Item {
                    width: parent.width
                    height: Math.max(footer.implicitHeight, profileLink.implicitHeight)
                    Row {
                        id: footer
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 7
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.modelData.lead
                            font: Typography.font(11)
                            color: Colors.textTertiary
                        }
                        Repeater {
                            model: card.modelData.chips
                            SettingChip {
                                required property string modelData
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData
                            }
                        }
                    }
                    SettingsLink {
                        id: profileLink
                        objectName: "shortcuts.changeInProfile"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.modelData.linksToProfile
                        text: qsTr("Change in Profile \u203A")
                        size: 11
                        onClicked: panel.model.openProfileTab()
                    }
                }
            }
        }
    }

    InfoBox {
        heading: qsTr("While recording a new one")
        Row {
            width: parent.width
            spacing: 12
            RecordingPrompt {
                id: samplePrompt
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 12 - samplePrompt.width
                text: qsTr("Esc cancels. Keys your desktop already uses are refused.")
                wrapMode: Text.Wrap
                font: Typography.font(11)
                color: Colors.textSecondary
            }
        }
    }
    InfoBox {
        heading: qsTr("The same actions, without the keys")
        Column {
            width: parent.width
            spacing: 7
            Repeater {
                model: [[qsTr("Tray menu"), qsTr("Check, Translate and Pronounce Selection.")],
                        [qsTr("Write"), qsTr("Opens when nothing is selected.")]]
                Row {
                    required property var modelData
                    width: parent.width
                    spacing: 10
                    // 80 points wide, or as wide as a longer name needs.
                    SettingChip {
                        id: chip
                        objectName: "shortcuts.withoutKeys.chip"
                        anchors.verticalCenter: parent.verticalCenter
                        fixedWidth: Math.max(80, contentWidth + 2 * horizontalPadding)
                        text: parent.modelData[0]
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - chip.width - parent.spacing
                        text: parent.modelData[1]
                        wrapMode: Text.Wrap
                        font: Typography.font(11.5)
                        color: Colors.textSecondary
                    }
                }
            }
        }
    }
    Item {
        width: panel.width
        height: restore.implicitHeight
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - restore.width - 12
            text: qsTr("Defaults: Ctrl+Shift+Super+D, T and P.")
            font: Typography.font(11.5)
            color: Colors.textTertiary
        }
        SettingsButton {
            id: restore
            objectName: "shortcuts.restoreDefaults"
            anchors.right: parent.right
            text: qsTr("Restore Defaults")
            Accessible.description: panel.model ? panel.model.restoreHint : ""
            onClicked: panel.model.restoreDefaults()
        }
    }

    component SettingChip: Pill {
        size: 10.5
        weight: Font.DemiBold
        foreground: Colors.keycapText
        fill: Colors.controlFill
        horizontalPadding: 8
        verticalPadding: 2
        radius: 4
    }
    component InfoBox: Rectangle {
        id: box
        property string heading
        default property alias content: boxContent.data
        width: panel.width
        implicitHeight: boxColumn.implicitHeight + 30
        radius: 10
        color: Colors.sectionFill
        CardBorder {
            radius: 10
            borderColor: Colors.separator
        }
        Column {
            id: boxColumn
            x: 17
            y: 15
            width: box.width - 34
            spacing: 9
            Text {
                text: box.heading
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
            Item {
                id: boxContent
                width: parent.width
                implicitHeight: childrenRect.height
                height: implicitHeight
            }
        }
    }
}
