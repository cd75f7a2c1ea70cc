import QtQuick
import Parlavent

// The own-key form of an expanded service row: a masked field for the key (no copy or drag out),
// links to the provider's key page, the docs and each environment variable that can supply the
// key instead, and Cancel and Save with a delayed busy indicator. It owns no data: the key is
// the panel model's `apiKeyInput`, and actions go back to the row.
Column {
    id: form
    property string providerName
    property string apiKeyURL
    property var environmentNames: []
    // A CloudAIPanelViewModel.
    property QtObject cloudAI
    readonly property bool canSave: cloudAI !== null && cloudAI.apiKeyInput.trim().length > 0 && !cloudAI.isSaving
    signal useEnvironment(string name)
    signal cancel()
    signal save()

    function submitKey() {
        if (canSave)
            form.save()
    }

    spacing: 0

    Text {
        text: qsTr("API key")
        font: Typography.font(11)
        color: Colors.textSecondary
        bottomPadding: 4
        Accessible.ignored: true
    }
    Item {
        width: form.width
        implicitHeight: keyField.implicitHeight + 14
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Colors.fieldBackground
            antialiasing: true
            CardBorder {
                radius: 6
                borderColor: Colors.controlBorder
            }
        }
        TextInput {
            id: keyField
            objectName: "models.apiKey"
            x: 10
            width: parent.width - 20
            anchors.verticalCenter: parent.verticalCenter
            echoMode: TextInput.Password
            persistentSelection: false
            text: form.cloudAI ? form.cloudAI.apiKeyInput : ""
            onTextEdited: form.cloudAI.apiKeyInput = text
            font: Typography.monospacedFont(12)
            color: Colors.textPrimary
            clip: true
            Keys.onReturnPressed: form.submitKey()
            Keys.onEnterPressed: form.submitKey()
            Accessible.role: Accessible.EditableText
            Accessible.passwordEdit: true
            Accessible.name: qsTr("%1 API key").arg(form.providerName)
            FieldPlaceholder {
                objectName: "models.apiKeyPlaceholder"
                show: keyField.text.length === 0
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Paste your key")
                font: Typography.monospacedFont(12)
            }
        }
    }
    Row {
        objectName: "models.keyLinks"
        topPadding: 7
        bottomPadding: 10
        spacing: 8
        SettingsLink {
            objectName: "models.getKey"
            visible: form.apiKeyURL.length > 0
            size: 11
            text: qsTr("Get a key from %1 \u2197").arg(form.providerName)
            Accessible.description: qsTr("Opens %1\u2019s API key page in your browser.").arg(form.providerName)
            onClicked: form.cloudAI.openURL(form.apiKeyURL)
        }
        Text {
            visible: form.apiKeyURL.length > 0
            text: "\u00B7"
            font: Typography.font(11)
            color: Colors.textFaint
            Accessible.ignored: true
        }
        SettingsLink {
            objectName: "models.learnMore"
            size: 11
            text: qsTr("Learn more \u2197")
            Accessible.name: qsTr("Learn more about your own key")
            Accessible.description: qsTr("Opens Parlavent\u2019s docs in your browser.")
            onClicked: form.cloudAI.openURL(form.cloudAI.docsURL)
        }
        Repeater {
            model: form.environmentNames
            Row {
                spacing: 8
                Text {
                    text: "\u00B7"
                    font: Typography.font(11)
                    color: Colors.textFaint
                    Accessible.ignored: true
                }
                SettingsLink {
                    objectName: "models.useEnvironment." + modelData
                    size: 11
                    text: qsTr("Use $%1 instead").arg(modelData)
                    Accessible.description: qsTr("Reads %1 for each request without copying its value.").arg(modelData)
                    onClicked: form.useEnvironment(modelData)
                }
            }
        }
    }
    Row {
        spacing: 7
        SettingsButton {
            objectName: "models.cancel"
            text: qsTr("Cancel")
            onClicked: form.cancel()
        }
        SettingsButton {
            objectName: "models.save"
            text: qsTr("Save")
            prominent: true
            enabled: form.canSave
            onClicked: form.save()
        }
        // Keeps its place while hidden, so the line keeps its width.
        ReviewSpinner {
            objectName: "models.saving"
            anchors.verticalCenter: parent.verticalCenter
            isBusy: form.cloudAI !== null && form.cloudAI.isSaving
            failed: form.cloudAI !== null && form.cloudAI.saveStatus === "failed"
        }
    }
}
