import QtQuick
import QtQuick.Controls
import Parlavent

// The Profile tab: the writing-profile editor (profile bar, name and writing context, rewrite
// options, custom instructions), then the new-drafts switches and the personal dictionary.
// Every change goes to the profile store at once.
Column {
    id: panel
    // A ProfilePanelModel.
    property QtObject profiles
    // A DictionarySectionModel.
    property QtObject dictionary

    spacing: 14
    // The panel's model comes after the panel is made (the window sets it): told once it is there.
    property bool toldShown: false
    function tellShown() {
        if (profiles && !toldShown) {
            toldShown = true
            profiles.panelShown()
        }
    }
    onProfilesChanged: tellShown()
    Component.onCompleted: tellShown()
    Component.onDestruction: if (profiles && toldShown) profiles.panelHidden()

    // The profile bar.
    Column {
        width: panel.width
        spacing: 7
        // One line while it fits with the menu at its narrowest; in a narrow window (or long
        // words) the buttons and the default mark take a line of their own under the menu.
        Item {
            id: bar
            readonly property real menuX: profileLabel.width + 8
            readonly property real trailingWidth: defaultPill.visible ? defaultPill.implicitWidth : makeDefault.implicitWidth
            readonly property bool oneLine: menuX + 140 + 8 + actions.width + 8 + trailingWidth <= width
            // On the second line the default mark follows the buttons when they leave it room.
            readonly property bool trailingWraps: !oneLine && menuX + actions.width + 8 + trailingWidth > width
            readonly property real lineHeight: Math.max(24, profileMenu.height)
            width: panel.width
            height: oneLine ? lineHeight : trailingWraps ? 3 * lineHeight + 14 : 2 * lineHeight + 7
            Text {
                id: profileLabel
                width: Math.max(50, implicitWidth)
                y: (bar.lineHeight - height) / 2
                text: qsTr("Profile")
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
            FieldMenu {
                id: profileMenu
                objectName: "profile.menu"
                x: bar.menuX
                width: Math.max(0, Math.min(220, bar.oneLine ? bar.width - x - 8 - actions.width - 8 - bar.trailingWidth
                                                             : bar.width - x))
                y: (bar.lineHeight - height) / 2
                options: panel.profiles.profiles.map((profile, index) => index)
                selection: panel.profiles.openIndex >= 0 ? panel.profiles.openIndex : undefined
                title: function (index) {
                    return panel.profiles.profiles[index] ? panel.profiles.profiles[index].name : "";
                }
                menuTitle: function (index) {
                    return panel.profiles.profiles[index] ? panel.profiles.profiles[index].menuTitle : "";
                }
                placeholder: qsTr("Choose\u2026")
                label: qsTr("Profile")
                hint: qsTr("Opens a profile to edit. The default profile is where checks start.")
                onSelected: index => panel.profiles.open(index)
            }
            Row {
                id: actions
                x: bar.oneLine ? profileMenu.x + profileMenu.width + 8 : bar.menuX
                y: bar.oneLine ? 0 : bar.lineHeight + 7
                height: bar.lineHeight
                spacing: 8
                TipButton {
                    id: newButton
                    objectName: "profile.new"
                    text: qsTr("New\u2026")
                    enabled: panel.profiles.canAdd
                    tip: panel.profiles.newTooltip
                    onClicked: panel.profiles.addProfile(false)
                }
                TipButton {
                    objectName: "profile.duplicate"
                    text: qsTr("Duplicate")
                    enabled: panel.profiles.canAdd
                    tip: panel.profiles.duplicateTooltip
                    onClicked: panel.profiles.addProfile(true)
                }
                TipButton {
                    id: deleteButton
                    objectName: "profile.delete"
                    text: qsTr("Delete\u2026")
                    enabled: panel.profiles.canDelete
                    tip: panel.profiles.deleteTooltip
                    onClicked: confirmDelete.open()
                }
            }
            // The default mark sits at the bar's trailing edge.
            Item {
                id: trailing
                x: bar.width - width
                y: bar.oneLine ? 0 : bar.trailingWraps ? 2 * (bar.lineHeight + 7) : actions.y
                width: Math.min(bar.trailingWidth, bar.width)
                height: bar.lineHeight
                Pill {
                    id: defaultPill
                    objectName: "profile.defaultPill"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: panel.profiles.isOpenProfileDefault
                    text: qsTr("Default")
                    size: 9.5
                    weight: Font.DemiBold
                    foreground: Colors.textMuted
                    fill: Colors.controlFillHover
                    horizontalPadding: 6
                    verticalPadding: 0
                    radius: 4
                    HoverHandler {
                        id: pillHover
                    }
                    ToolTip.visible: pillHover.hovered
                    ToolTip.delay: 700
                    ToolTip.text: qsTr("Checks start with this profile")
                }
                TipButton {
                    id: makeDefault
                    objectName: "profile.makeDefault"
                    width: Math.min(implicitWidth, trailing.width)
                    visible: !panel.profiles.isOpenProfileDefault
                    text: qsTr("Make Default")
                    tip: qsTr("Start every check with this profile")
                    onClicked: panel.profiles.makeDefault()
                }
            }
        }
        Text {
            objectName: "profile.caption"
            x: bar.menuX
            width: panel.width - x
            text: panel.profiles.caption
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Typography.font(11.5)
            lineHeight: 16.1
            lineHeightMode: Text.FixedHeight
            color: Colors.textSecondary
        }
    }

    // Name and writing context.
    PanelCard {
        Column {
            width: panel.width - 34
            // Side by side while the context menu keeps 180 pt; below the name otherwise.
            Flow {
                id: nameAndContext
                readonly property real nameWidth: Math.min(220, width)
                width: parent.width
                spacing: 16
                Column {
                    width: nameAndContext.nameWidth
                    spacing: 6
                    Label {
                        text: qsTr("Name")
                    }
                    Item {
                        width: parent.width
                        height: nameInput.implicitHeight + 12
                        FieldBox {
                            anchors.fill: parent
                        }
                        TextInput {
                            id: nameInput
                            objectName: "profile.name"
                            activeFocusOnTab: true
                            x: 10
                            width: parent.width - 20
                            anchors.verticalCenter: parent.verticalCenter
                            text: panel.profiles.nameDraft
                            onTextEdited: panel.profiles.nameDraft = text
                            onEditingFinished: panel.profiles.nameEditingEnded()
                            onActiveFocusChanged: if (!activeFocus)
                                panel.profiles.nameEditingEnded()
                            font: Typography.font(12.5)
                            color: Colors.textPrimary
                            clip: true
                            Accessible.role: Accessible.EditableText
                            Accessible.name: qsTr("Profile name")
                            Connections {
                                target: panel.profiles
                                function onNameFocusRequested() {
                                    nameInput.forceActiveFocus();
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "profile.nameMessage"
                        width: parent.width
                        visible: text !== ""
                        text: panel.profiles.nameMessage
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Typography.font(11)
                        color: Colors.danger
                    }
                }
                Column {
                    readonly property real besideName: nameAndContext.width - nameAndContext.nameWidth - 16
                    width: Math.min(260, besideName >= 180 ? besideName : nameAndContext.width)
                    spacing: 6
                    Label {
                        text: qsTr("Writing context")
                    }
                    FieldMenu {
                        objectName: "profile.context"
                        width: parent.width
                        options: panel.profiles.contextTitles.map((title, index) => index)
                        selection: panel.profiles.contextIndex >= 0 ? panel.profiles.contextIndex : undefined
                        title: function (index) {
                            return panel.profiles.contextTitles[index];
                        }
                        placeholder: qsTr("Choose\u2026")
                        label: qsTr("Writing context")
                        hint: qsTr("Sets the tone of suggestions.")
                        onSelected: index => panel.profiles.setContext(index)
                    }
                }
            }
            Text {
                topPadding: 10
                width: parent.width
                text: qsTr("Changes tone only, never grammar or spelling.")
                wrapMode: Text.Wrap
                font: Typography.font(11.5)
                color: Colors.textSecondary
            }
            Item {
                width: 1
                height: 9
                visible: quote.visible
            }
            ContextQuote {
                id: quote
                width: parent.width
                visible: text !== ""
                text: panel.profiles.contextQuote
            }
        }
    }

    // Rewrite options.
    PanelCard {
        Item {
            width: panel.width - 34
            height: Math.max(rewriteText.implicitHeight, variations.implicitHeight)
            SettingsRowText {
                id: rewriteText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - variations.width - 12
                title: qsTr("Rewrite options")
                detail: qsTr("How many versions Rewrite offers you.")
            }
            VariationField {
                id: variations
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                value: panel.profiles.variationCount
                onCommitted: count => panel.profiles.variationCount = count
                onStepped: step => panel.profiles.stepVariation(step)
            }
        }
    }

    // Custom instructions.
    PanelCard {
        Column {
            width: panel.width - 34
            SettingsRowText {
                width: parent.width
                title: qsTr("Custom instructions")
                detail: qsTr("Guides tone only.")
            }
            Item {
                width: 1
                height: 8
            }
            Item {
                width: parent.width
                height: Math.max(37.5, instructions.implicitHeight) + 18
                FieldBox {
                    anchors.fill: parent
                    radius: 7
                }
                TextEdit {
                    id: instructions
                    objectName: "profile.instructions"
                    // A Tab stop that Tab and Shift+Tab leave (a tab character is no use here).
                    activeFocusOnTab: true
                    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    x: 11
                    y: 9
                    width: parent.width - 22
                    // The whole box takes a click, not only its lines of text.
                    height: parent.height - 18
                    text: panel.profiles.customInstructions
                    wrapMode: TextEdit.Wrap
                    font: Typography.font(12.5)
                    color: Colors.textPrimary
                    // Typing past the limit is taken out again where it went in, so the caret
                    // and the rest of the text stay; what is left goes to the store.
                    onTextChanged: {
                        if (text === panel.profiles.customInstructions)
                            return;
                        const refused = panel.profiles.refusedInstructions(text, cursorPosition);
                        if (refused.length === 2) {
                            remove(refused[0], refused[1]);
                            return;
                        }
                        panel.profiles.customInstructions = text;
                    }
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Custom instructions")
                    Accessible.description: qsTr("Guides the tone of suggestions. Grammar checks stay the same.")
                    FieldPlaceholder {
                        show: instructions.text.length === 0
                        text: qsTr("Optional: your tone and voice")
                        font: Typography.font(12.5)
                    }
                }
            }
            Text {
                objectName: "profile.instructionsNote"
                topPadding: 6
                visible: text !== ""
                text: panel.profiles.instructionsNote
                font: Typography.font(11)
                color: Colors.textTertiary
            }
        }
    }

    NewDraftsSection {
        width: panel.width
        model: panel.profiles
    }
    DictionarySection {
        width: panel.width
        model: panel.dictionary
    }

    Dialog {
        id: confirmDelete
        objectName: "profile.confirmDelete"
        modal: true
        anchors.centerIn: Overlay.overlay
        width: 360
        title: panel.profiles.deleteTitle
        // The style's box and title in the app's appearance.
        palette.window: Colors.panelBackground
        palette.windowText: Colors.textPrimary
        palette.mid: Colors.controlBorder
        // Cancel holds the keys as the question opens; they go back to Delete… as it closes (or
        // to New… once no profile is left to delete).
        onOpened: cancelDelete.forceActiveFocus(Qt.TabFocusReason)
        onClosed: (deleteButton.enabled ? deleteButton : newButton).forceActiveFocus(Qt.TabFocusReason)
        Text {
            width: confirmDelete.availableWidth
            wrapMode: Text.Wrap
            text: panel.profiles.deleteMessage
            textFormat: Text.PlainText
            color: Colors.textPrimary
            font: Typography.font(12.5)
        }
        footer: Item {
            implicitHeight: answers.implicitHeight + 24
            Row {
                id: answers
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                SettingsButton {
                    id: cancelDelete
                    objectName: "profile.confirmDelete.cancel"
                    text: qsTr("Cancel")
                    onClicked: confirmDelete.close()
                }
                SettingsButton {
                    objectName: "profile.confirmDelete.delete"
                    text: qsTr("Delete")
                    destructive: true
                    // Deleted first, so that the keys go where the panel then has a place for them.
                    onClicked: {
                        panel.profiles.deleteOpenProfile();
                        confirmDelete.close();
                    }
                }
            }
        }
    }

    component Label: Text {
        width: parent ? parent.width : implicitWidth
        wrapMode: Text.Wrap
        font: Typography.font(12.5, Font.DemiBold)
        color: Colors.textPrimary
    }
    component FieldBox: Rectangle {
        radius: 6
        color: Colors.fieldBackground
        antialiasing: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors.controlBorder
        }
    }
    component PanelCard: Card {
        width: panel.width
        fill: Colors.sectionFill
        borderColor: Colors.separator
        horizontalPadding: 16
        verticalPadding: 14
        radius: 10
    }
    component TipButton: SettingsButton {
        property string tip
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        ToolTip.visible: hovered && tip !== ""
        ToolTip.delay: 700
        ToolTip.text: tip
    }
}
