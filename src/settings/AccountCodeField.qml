import QtQuick
import QtQuick.Controls
import Parlavent

// The Account panel's field for the sign-in code pasted from the browser.
TextField {
    id: field
    // The AccountPanelViewModel.
    required property QtObject model

    objectName: "account.code"
    leftPadding: 10
    rightPadding: 10
    topPadding: 7
    bottomPadding: 7
    background: null
    font: Typography.monospacedFont(12)
    color: Colors.textPrimary
    text: field.model.codeInput
    onTextEdited: field.model.codeInput = text
    onAccepted: field.model.submitCode()
    Accessible.name: qsTr("Sign-in code")
    FieldPlaceholder {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        show: field.text === ""
        text: qsTr("Paste the code")
        font: Typography.monospacedFont(12)
    }
}
