import QtQuick
import Parlavent

// The form in which the user adds, edits or removes a custom AI service (OpenAI- or
// Anthropic-compatible, over HTTPS or HTTP on this machine). Every rule (parsing, notes, the
// privacy line, refusals) is the form model's; this lays the fields out. Escape cancels, Return
// saves when saving is allowed.
Rectangle {
    id: sheet
    // A CustomProviderFormModel.
    property QtObject form
    signal dismiss()

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 30
    color: Colors.windowBackground
    Accessible.role: Accessible.Dialog
    Accessible.name: form ? form.title : ""

    Keys.onEscapePressed: sheet.dismiss()
    Keys.onReturnPressed: sheet.saveIfAllowed()
    Keys.onEnterPressed: sheet.saveIfAllowed()

    function saveIfAllowed() {
        if (form && form.canSave && !form.isSaving)
            form.startSave()
    }

    Connections {
        target: sheet.form
        function onDismissed() { sheet.dismiss() }
    }

    // A captioned text field of the form.
    component FormField: Column {
        id: field
        property string caption
        property string placeholder
        property string key
        property string value
        property bool monospaced: false
        property bool multiLine: false
        property int minimumLines: 1
        signal edited(string text)
        readonly property font textFont: monospaced || multiLine ? Typography.monospacedFont(11.5) : Typography.font(11.5)
        spacing: 3
        Text {
            text: field.caption
            font: Typography.font(10.5)
            color: Colors.textSecondary
            Accessible.ignored: true
        }
        Item {
            width: field.width
            implicitHeight: (field.multiLine ? Math.max(multi.implicitHeight, field.minimumLines * 17.25) + 14
                                             : single.implicitHeight + 12)
            Rectangle {
                anchors.fill: parent
                radius: 6
                color: field.enabled ? Colors.fieldBackground : Colors.sectionFill
                antialiasing: true
                CardBorder {
                    radius: 6
                    borderColor: Colors.controlBorder
                }
            }
            TextInput {
                id: single
                objectName: "customService." + field.key
                visible: !field.multiLine
                enabled: field.enabled
                x: 9
                width: parent.width - 18
                anchors.verticalCenter: parent.verticalCenter
                text: field.value
                onTextEdited: field.edited(text)
                font: field.textFont
                color: Colors.textPrimary
                clip: true
                Accessible.role: Accessible.EditableText
                Accessible.name: field.caption
                FieldPlaceholder {
                    show: single.text.length === 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: field.placeholder
                    font: field.textFont
                }
            }
            TextEdit {
                id: multi
                objectName: field.multiLine ? "customService." + field.key : ""
                visible: field.multiLine
                x: 9
                y: 7
                width: parent.width - 18
                text: field.value
                onTextChanged: if (text !== field.value) field.edited(text)
                font: field.textFont
                color: Colors.textPrimary
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                Accessible.role: Accessible.EditableText
                Accessible.name: field.caption
                FieldPlaceholder {
                    show: multi.text.length === 0
                    anchors.top: parent.top
                    text: field.placeholder
                    font: field.textFont
                }
            }
        }
    }

    // A note under a field: wraps, 8 points below.
    component Note: Text {
        font: Typography.font(11)
        color: Colors.textSecondary
        wrapMode: Text.Wrap
        bottomPadding: 8
    }

    Column {
        id: column
        x: 16
        y: 15
        width: sheet.width - 32
        spacing: 0

        Text {
            objectName: "customService.title"
            text: sheet.form ? sheet.form.title : ""
            font: Typography.font(14, Font.Bold)
            color: Colors.textPrimary
            bottomPadding: 3
        }
        Text {
            width: column.width
            text: qsTr("Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.")
            font: Typography.font(11)
            color: Colors.textSecondary
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: Typography.lineHeight(1.4, 11)
            bottomPadding: 11
        }
        Row {
            spacing: 8
            bottomPadding: 8
            FormField {
                width: (column.width - 8) / 2
                caption: qsTr("ID")
                placeholder: "my-gateway"
                key: "id"
                monospaced: true
                enabled: sheet.form !== null && !sheet.form.isEditing
                value: sheet.form ? sheet.form.id : ""
                onEdited: (text) => sheet.form.id = text
            }
            FormField {
                width: (column.width - 8) / 2
                caption: qsTr("Display name")
                placeholder: qsTr("My Gateway")
                key: "name"
                value: sheet.form ? sheet.form.name : ""
                onEdited: (text) => sheet.form.name = text
            }
        }
        FormField {
            width: column.width
            caption: qsTr("API root")
            placeholder: "https://gateway.example.com/v1"
            key: "apiRoot"
            monospaced: true
            value: sheet.form ? sheet.form.baseURL : ""
            onEdited: (text) => sheet.form.baseURL = text
            bottomPadding: privacy.visible || keyReset.visible ? 4 : 8
        }
        Note {
            id: privacy
            objectName: "customService.privacyLine"
            width: column.width
            visible: text.length > 0
            text: sheet.form ? sheet.form.privacyLine : ""
        }
        Note {
            id: keyReset
            objectName: "customService.keyResetNote"
            width: column.width
            visible: sheet.form !== null && sheet.form.addressChangesOrigin
            text: qsTr("A new address clears the saved key. Enter it again after saving.")
        }
        Row {
            spacing: 8
            bottomPadding: 8
            Column {
                width: (column.width - 8) / 2
                spacing: 3
                Text {
                    text: qsTr("Format")
                    font: Typography.font(10.5)
                    color: Colors.textSecondary
                }
                FieldMenu {
                    objectName: "customService.format"
                    width: parent.width
                    look: "control"
                    options: [0, 1]
                    selection: sheet.form ? sheet.form.format : 0
                    title: function(option) { return sheet.form ? sheet.form.formatLabels[option] : "" }
                    label: qsTr("Format")
                    onSelected: (option) => sheet.form.format = option
                }
            }
            Column {
                width: (column.width - 8) / 2
                spacing: 3
                Text {
                    text: qsTr("Key header")
                    font: Typography.font(10.5)
                    color: Colors.textSecondary
                }
                FieldMenu {
                    objectName: "customService.auth"
                    width: parent.width
                    look: "control"
                    options: [0, 1, 2]
                    selection: sheet.form ? sheet.form.auth : 0
                    title: function(option) { return sheet.form ? sheet.form.authLabels[option] : "" }
                    label: qsTr("Key header")
                    onSelected: (option) => sheet.form.auth = option
                }
            }
        }
        FormField {
            width: column.width
            caption: qsTr("Models \u2014 one id | Name per line")
            placeholder: "model-id | Model Name"
            key: "models"
            multiLine: true
            minimumLines: 2
            value: sheet.form ? sheet.form.models : ""
            onEdited: (text) => sheet.form.models = text
            bottomPadding: 8
        }
        FormField {
            width: column.width
            caption: qsTr("Environment variable (optional)")
            placeholder: "MY_GATEWAY_API_KEY"
            key: "environment"
            monospaced: true
            value: sheet.form ? sheet.form.environment : ""
            onEdited: (text) => sheet.form.environment = text
            bottomPadding: environmentNote.visible ? 4 : 8
        }
        Note {
            id: environmentNote
            objectName: "customService.environmentNote"
            width: column.width
            visible: text.length > 0
            text: sheet.form ? sheet.form.environmentNote : ""
            color: sheet.form && sheet.form.environmentNoteBlocks ? Colors.danger : Colors.textSecondary
        }
        FormField {
            width: column.width
            caption: qsTr("Extra headers")
            placeholder: qsTr("Name: value")
            key: "headers"
            multiLine: true
            value: sheet.form ? sheet.form.headers : ""
            onEdited: (text) => sheet.form.headers = text
            bottomPadding: 11
        }
        Text {
            objectName: "customService.refusal"
            width: column.width
            visible: text.length > 0
            text: sheet.form ? sheet.form.refusal : ""
            font: Typography.font(11)
            color: Colors.danger
            wrapMode: Text.Wrap
            bottomPadding: 9
        }
        Item {
            width: column.width
            height: buttons.implicitHeight
            Row {
                id: buttons
                anchors.right: sheet.form && sheet.form.isEditing ? parent.right : undefined
                spacing: 7
                ReviewSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    isBusy: sheet.form !== null && sheet.form.isSaving
                    failed: sheet.form !== null && sheet.form.refusal.length > 0
                }
                SettingsButton {
                    objectName: "customService.cancel"
                    text: qsTr("Cancel")
                    onClicked: sheet.dismiss()
                }
                SettingsButton {
                    objectName: "customService.save"
                    prominent: true
                    text: sheet.form && sheet.form.isEditing ? qsTr("Save") : qsTr("Add")
                    enabled: sheet.form !== null && sheet.form.canSave && !sheet.form.isSaving
                    onClicked: sheet.form.startSave()
                }
            }
            SettingsButton {
                objectName: "customService.remove"
                visible: sheet.form !== null && sheet.form.isEditing
                text: qsTr("Remove AI Service\u2026")
                onClicked: sheet.form.confirmsRemove = true
            }
        }
    }

    // The removal confirmation, over the form.
    Rectangle {
        objectName: "customService.confirmRemove"
        anchors.fill: parent
        visible: sheet.form !== null && sheet.form.confirmsRemove
        color: Colors.windowBackground
        Accessible.role: Accessible.AlertMessage
        Accessible.name: confirmTitle.text
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 8
            Text {
                id: confirmTitle
                width: parent.width
                text: qsTr("Remove %1?").arg(sheet.form ? sheet.form.existingName : "")
                font: Typography.font(13, Font.Bold)
                color: Colors.textPrimary
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: qsTr("Its details and saved key are deleted from this computer.")
                font: Typography.font(11)
                color: Colors.textSecondary
                wrapMode: Text.Wrap
            }
            Row {
                spacing: 7
                SettingsButton {
                    objectName: "customService.confirmCancel"
                    text: qsTr("Cancel")
                    onClicked: sheet.form.confirmsRemove = false
                }
                SettingsButton {
                    objectName: "customService.confirmRemoveButton"
                    destructive: true
                    text: qsTr("Remove")
                    onClicked: sheet.form.startRemove()
                }
            }
        }
    }
}
