import QtQuick
import Parlavent

// The Account tab while signing in: waiting for the browser, asking for the pasted code, or after
// an attempt that failed. Loaded by its file when an attempt starts; its texts keep the panel's
// translation context.
FadeIn {
    // The AccountPanel this shows in: its models and width.
    required property AccountPanel panel

    implicitHeight: card.implicitHeight
    AccountPanel.AccountCard {
        id: card
        width: panel.width
        Column {
            width: panel.width - 38
            Row {
                spacing: 8
                ReviewSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: panel.model.phase === 1 && !panel.model.browserFailed
                    isBusy: true
                }
                AccountPanel.CardTitle { text: panel.model.title }
            }
            AccountPanel.CardDetail { width: parent.width; text: panel.model.detail }
            // The pasted code.
            Item {
                visible: panel.model.phase === 2
                width: parent.width
                height: visible ? field.height + 10 : 0
                Rectangle {
                    y: 10
                    width: parent.width
                    height: field.height
                    radius: 6
                    color: Colors.fieldBackground
                    CardBorder {
                        radius: 6
                        borderColor: Colors.controlBorder
                    }
                }
                // Made only while a code is asked for: Qt Quick Controls, which the field
                // is, then loads at that moment instead of with the window's first frame.
                Loader {
                    id: field
                    y: 10
                    width: parent.width
                    active: panel.model.phase === 2
                    onActiveChanged: load()
                    Component.onCompleted: load()
                    function load() {
                        if (active)
                            setSource(Qt.resolvedUrl("AccountCodeField.qml"), { model: panel.model })
                    }
                }
            }
            Text {
                objectName: "account.codeError"
                visible: panel.model.phase === 2 && panel.model.codeError !== ""
                topPadding: 6
                width: parent.width
                wrapMode: Text.Wrap
                text: panel.model.codeError
                font: Typography.font(11)
                color: Colors.danger
            }
            // The actions of each attempt state.
            Item {
                width: parent.width
                height: actions.implicitHeight + 12
                Row {
                    id: actions
                    y: 12
                    spacing: 8
                    visible: panel.model.phase === 3
                    SettingsButton {
                        text: qsTranslate("AccountPanel", "Cancel")
                        onClicked: panel.model.cancelSignIn()
                    }
                    SettingsButton {
                        objectName: "account.signInAgain"
                        text: qsTranslate("AccountPanel", "Sign In\u2026")
                        prominent: true
                        enabled: !panel.model.isStartingSignIn
                        onClicked: panel.model.startSignIn()
                    }
                }
                Row {
                    y: 12
                    spacing: 8
                    visible: panel.model.phase === 1 || (panel.model.phase === 2 && panel.model.browserFailed)
                    SettingsButton {
                        objectName: "account.cancel"
                        visible: panel.model.phase === 1
                        text: qsTranslate("AccountPanel", "Cancel")
                        onClicked: panel.model.cancelSignIn()
                    }
                    // Also for a code whose page the browser did not open.
                    SettingsLink {
                        objectName: "account.copyLink"
                        anchors.verticalCenter: parent.verticalCenter
                        size: 11.5
                        text: qsTranslate("AccountPanel", "Copy Link")
                        Accessible.description: qsTranslate("AccountPanel", "Copies the sign-in link, for a browser other than your default.")
                        onClicked: panel.model.copySignInLink()
                    }
                }
                SettingsLink {
                    objectName: "account.useCode"
                    visible: panel.model.phase === 1
                    y: 12 + 4
                    anchors.right: parent.right
                    size: 11.5
                    text: qsTranslate("AccountPanel", "Sign in with a code instead")
                    enabled: !panel.model.isStartingSignIn
                    opacity: enabled ? 1 : 0.45
                    Accessible.description: qsTranslate("AccountPanel", "If your browser can\u2019t return to Parlavent, the page shows a code to paste here.")
                    onClicked: panel.model.startCodeSignIn()
                }
                Row {
                    y: 12
                    anchors.right: parent.right
                    spacing: 8
                    visible: panel.model.phase === 2
                    ReviewSpinner {
                        anchors.verticalCenter: parent.verticalCenter
                        isBusy: panel.model.isSubmittingCode
                        failed: panel.model.codeError !== ""
                    }
                    SettingsButton {
                        text: qsTranslate("AccountPanel", "Cancel")
                        onClicked: panel.model.cancelSignIn()
                    }
                    SettingsButton {
                        text: qsTranslate("AccountPanel", "Start Over")
                        enabled: !panel.model.isStartingSignIn
                        onClicked: panel.model.startCodeSignIn()
                    }
                    SettingsButton {
                        objectName: "account.submitCode"
                        text: qsTranslate("AccountPanel", "Sign In")
                        prominent: true
                        enabled: panel.model.canSubmitCode
                        onClicked: panel.model.submitCode()
                    }
                }
            }
        }
    }
}
