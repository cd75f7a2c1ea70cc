import QtQuick
import QtQuick.Layouts
import Parlavent

// The card that follows a pending sign-in on the Setup sign-in page, in one of four looks chosen
// by the attempt: waiting for the browser, pasting a code, timed out, failed. Every control acts
// through the account model; the card keeps no state.
Item {
    id: card
    required property QtObject model
    readonly property var signIn: model.signIn
    readonly property var account: model.account
    readonly property string look: signIn.attemptLook

    implicitWidth: 440
    implicitHeight: rows.implicitHeight + 30 + 2

    CardBackground {
        radius: 10
        fill: Colors.panelInsetFill
        borderColor: Colors.separator
    }
    Column {
        id: rows
        x: 18
        y: 16
        width: card.width - 36
        spacing: 0

        // Waiting for the browser.
        Column {
            objectName: "attemptWaiting"
            visible: card.look === "waiting"
            width: parent.width
            spacing: 0
            Row {
                spacing: 10
                ReviewSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    isBusy: !card.account.browserFailed
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Finish signing in in your browser")
                    font: Typography.font(13, Font.DemiBold)
                    color: Colors.textPrimary
                    textFormat: Text.PlainText
                }
            }
            AttemptDetail {
                x: 26
                width: parent.width - 26
                objectName: "attemptWaitingDetail"
                text: card.account.browserFailed ? qsTr("Your browser didn’t open. Copy the link and open it in your browser.")
                                                 : qsTr("This page moves on once you’re signed in.")
            }
            Row {
                x: 26
                topPadding: 8
                spacing: 10
                ReviewButtonStyle {
                    objectName: "attemptCancel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Cancel")
                    size: "row"
                    onClicked: card.signIn.cancelSignIn()
                }
                SettingsLink {
                    objectName: "attemptCopyLink"
                    // The keys stay on the card when the button that started it goes: on the
                    // link the user may need, not on Cancel, which a second Return would press.
                    focus: card.look === "waiting"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 11.5
                    text: qsTr("Copy Link")
                    Accessible.description: qsTr("Copies the sign-in link, for a browser other than your default.")
                    onClicked: card.signIn.copySignInLink()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "·"
                    font: Typography.font(11.5)
                    color: Colors.textTertiary
                    Accessible.ignored: true
                }
                SettingsLink {
                    objectName: "attemptUseCode"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 11.5
                    enabled: !card.account.isStartingSignIn
                    text: qsTr("Sign in with a code instead")
                    Accessible.description: qsTr("If your browser can’t return to Parlavent, the page shows a code to paste here.")
                    onClicked: card.signIn.startCodeSignIn()
                }
            }
        }

        // Pasting a code.
        Column {
            objectName: "attemptCode"
            visible: card.look === "code"
            width: parent.width
            spacing: 0
            AttemptTitle { text: qsTr("Paste the code from your browser") }
            AttemptDetail {
                width: parent.width
                text: qsTr("Sign in on the page that opened, then copy its code and paste it here.")
            }
            Item { width: 1; height: 10 }
            Item {
                objectName: "attemptCodeField"
                width: parent.width
                height: codeInput.implicitHeight + 14
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Sign-in code")

                CardBackground {
                    radius: 6
                    fill: Colors.fieldBackground
                    borderColor: Colors.controlBorder
                }
                TextInput {
                    id: codeInput
                    objectName: "attemptCodeInput"
                    activeFocusOnTab: true
                    focus: card.look === "code"
                    x: 10
                    y: 7
                    width: parent.width - 20
                    text: card.account.codeInput
                    onTextEdited: card.account.codeInput = text
                    onAccepted: card.signIn.submitCode()
                    font: Typography.monospacedFont(12)
                    color: Colors.textPrimary
                    clip: true
                    selectByMouse: true
                    Accessible.name: qsTr("Sign-in code")
                }
                FieldPlaceholder {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    show: codeInput.text.length === 0
                    text: qsTr("Paste the code")
                    font: Typography.monospacedFont(12)
                }
            }
            Text {
                objectName: "attemptCodeError"
                visible: card.signIn.hasCodeError
                width: parent.width
                topPadding: 6
                text: card.signIn.codeErrorText
                font: Typography.font(11)
                color: Colors.danger
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            RowLayout {
                width: parent.width
                spacing: 8
                Item { Layout.fillWidth: true; Layout.topMargin: 12 }
                ReviewSpinner {
                    Layout.topMargin: 12
                    isBusy: card.account.isSubmittingCode
                    failed: card.signIn.hasCodeError
                }
                ReviewButtonStyle {
                    Layout.topMargin: 12
                    text: qsTr("Cancel")
                    size: "row"
                    onClicked: card.signIn.cancelSignIn()
                }
                ReviewButtonStyle {
                    objectName: "attemptStartOver"
                    Layout.topMargin: 12
                    text: qsTr("Start Over")
                    size: "row"
                    enabled: !card.account.isStartingSignIn
                    onClicked: card.signIn.startCodeSignIn()
                }
                ReviewButtonStyle {
                    objectName: "attemptSubmit"
                    Layout.topMargin: 12
                    text: qsTr("Sign In")
                    size: "row"
                    isProminent: true
                    enabled: card.signIn.canSubmitCode
                    onClicked: card.signIn.submitCode()
                }
            }
        }

        // Timed out, or failed.
        Column {
            objectName: "attemptEnded"
            visible: card.look === "timedOut" || card.look === "failed"
            width: parent.width
            spacing: 0
            AttemptTitle {
                objectName: "attemptEndedTitle"
                text: card.signIn.endedTitle
            }
            AttemptDetail {
                width: parent.width
                text: qsTr("Nothing changed on this computer. Start again when you’re ready.")
            }
            Row {
                topPadding: 12
                spacing: 8
                ReviewButtonStyle {
                    text: qsTr("Cancel")
                    size: "row"
                    onClicked: card.signIn.cancelSignIn()
                }
                ReviewButtonStyle {
                    objectName: "attemptSignInAgain"
                    focus: card.look === "timedOut" || card.look === "failed"
                    text: qsTr("Sign In…")
                    size: "row"
                    isProminent: true
                    onClicked: card.signIn.startSignIn()
                }
            }
        }
    }

    component AttemptTitle: Text {
        font: Typography.font(13, Font.DemiBold)
        color: Colors.textPrimary
        textFormat: Text.PlainText
    }
    component AttemptDetail: Text {
        topPadding: 4 + Typography.linePadding(1.45, 12)
        bottomPadding: Typography.linePadding(1.45, 12)
        font: Typography.font(12)
        color: Colors.textSecondary
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        lineHeightMode: Text.FixedHeight
        lineHeight: Typography.lineHeight(1.45, 12)
    }
}
