import QtQuick
import QtQuick.Layouts
import Parlavent

// The sign-in step of the Setup window: the Sign In… button while signed out, the attempt card
// while a sign-in is pending, the account with its plan once signed in. Each phase is built
// afresh, so it fades in; Continue goes on once the user is signed in.
FocusScope {
    id: page
    required property QtObject model
    readonly property var signIn: model.signIn
    readonly property var account: model.account
    readonly property int phase: signIn.phase
    readonly property bool signedIn: model.isSignedIn

    // Signing in while the page shows settles the AI source for the account.
    onSignedInChanged: if (signedIn) model.startPrepare()

    Loader {
        id: phaseLoader
        anchors.fill: parent
        focus: true
        sourceComponent: page.phase === 2 ? signedInFrame : signInFrame
    }
    // A new phase is new content: it is built afresh and fades in again.
    onPhaseChanged: {
        phaseLoader.active = false
        phaseLoader.active = true
    }

    Component {
        id: signInFrame
        FadeIn {
            SetupPage {
                focus: true
                width: page.width
                height: page.height
                title: qsTr("Sign in to Parlavent")
                detail: qsTr("Free: 1,000 credits a day.")
                screen: "signIn"
                footer: StepFooter { Layout.fillWidth: true; model: page.model }

                Column {
                    width: parent.width
                    spacing: 0
                    Loader {
                        active: page.phase === 1
                        visible: active
                        focus: active
                        width: parent.width
                        sourceComponent: AttemptCard {
                            width: parent ? parent.width : 0
                            model: page.model
                        }
                    }
                    Column {
                        visible: page.phase === 0
                        width: parent.width
                        spacing: 0
                        Item {
                            width: parent.width
                            height: 32
                            BrandPillButton {
                                objectName: "setupSignInButton"
                                y: 2
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 200
                                minimumHeight: 30
                                fontSize: 12.5
                                title: qsTr("Sign In…")
                                focus: page.phase === 0
                                enabled: !page.account.isStartingSignIn
                                Accessible.description: page.signIn.signInHint
                                onActivated: page.signIn.startSignIn()
                            }
                        }
                        Text {
                            width: parent.width
                            topPadding: 7 + Typography.linePadding(1.45, 11)
                            bottomPadding: Typography.linePadding(1.45, 11)
                            text: qsTr("Opens your browser.")
                            font: Typography.font(11)
                            color: Colors.textTertiary
                            horizontalAlignment: Text.AlignHCenter
                            lineHeightMode: Text.FixedHeight
                            lineHeight: Typography.lineHeight(1.45, 11)
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "setupSignInFailed"
                            visible: page.account.actionFailed
                            width: parent.width
                            topPadding: 7
                            text: qsTr("Couldn’t reach Parlavent. Try again.")
                            font: Typography.font(11.5)
                            color: Colors.danger
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                        }
                    }
                    Text {
                        objectName: "setupPrivacyNote"
                        width: Math.min(parent.width, 380)
                        topPadding: (page.phase === 1 ? 12 : 18) + Typography.linePadding(1.45, 11.5)
                        bottomPadding: Typography.linePadding(1.45, 11.5)
                        text: qsTr("What you check and type in other apps is sent to Parlavent.")
                        font: Typography.font(11.5)
                        color: Colors.textSecondary
                        wrapMode: Text.Wrap
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Typography.lineHeight(1.45, 11.5)
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    Component {
        id: signedInFrame
        FadeIn {
            SetupPage {
                focus: true
                width: page.width
                height: page.height
                title: qsTr("You’re signed in")
                // When the account could not become the active service, the page says so in
                // place of the promise, and offers to try again.
                detail: page.signIn.activationFailed ? qsTr("Parlavent couldn’t switch checks to your account.")
                                                     : qsTr("Parlavent checks with your account from now on.")
                screen: "signedIn"
                footer: StepFooter { Layout.fillWidth: true; model: page.model }

                ReviewButtonStyle {
                    objectName: "setupTryAgain"
                    visible: page.signIn.activationFailed
                    text: qsTr("Try Again")
                    size: "row"
                    onClicked: page.model.startPrepare()
                }
                Item {
                    objectName: "setupAccountCard"
                    width: parent.width
                    height: accountRow.implicitHeight + 26 + 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: page.signIn.accountLine + ", " + page.signIn.planName

                    CardBackground {
                        radius: 10
                        fill: Colors.panelInsetFill
                        borderColor: Colors.separator
                    }
                    Row {
                        id: accountRow
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        SetupAvatar {
                            anchors.verticalCenter: parent.verticalCenter
                            email: page.signIn.email
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1
                            Text {
                                objectName: "setupAccountLine"
                                text: page.signIn.accountLine
                                font: Typography.font(13, Font.DemiBold)
                                color: Colors.textPrimary
                                textFormat: Text.PlainText
                                Accessible.ignored: true
                            }
                            Skeleton {
                                active: page.account.isReadingPlan
                                Text {
                                    objectName: "setupPlanName"
                                    text: page.signIn.planName
                                    font: Typography.font(11.5)
                                    color: Colors.textSecondary
                                    textFormat: Text.PlainText
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
                Skeleton {
                    objectName: "setupCreditsRow"
                    visible: page.signIn.showsCredits
                    active: page.account.isReadingPlan
                    Row {
                        topPadding: 2
                        spacing: 8
                        StepMarker {
                            anchors.verticalCenter: parent.verticalCenter
                            done: true
                        }
                        Text {
                            objectName: "setupCreditsLine"
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.signIn.creditsLine
                            font: Typography.font(12.5)
                            color: Colors.textPrimary
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
    }

    // ‹ Back to the demos and Continue to Accessibility, the same in every phase.
    component StepFooter: Item {
        id: stepFooter
        property QtObject model
        implicitHeight: continueButton.implicitHeight
        RowLayout {
            anchors.fill: parent
            spacing: 8
            SettingsLink {
                objectName: "setupBack"
                size: 11.5
                text: qsTr("‹ Back")
                onClicked: stepFooter.model.stepName = "demos"
            }
            Item { Layout.fillWidth: true }
            ReviewButtonStyle {
                id: continueButton
                objectName: "setup.continue"
                text: qsTr("Continue")
                size: "setup"
                isProminent: true
                focus: stepFooter.model.isSignedIn
                enabled: stepFooter.model.isSignedIn
                onClicked: stepFooter.model.stepName = "accessibility"
            }
        }
    }
    // Return is Continue once signed in. Before that Continue is off and Sign In… is the page's
    // only action, so Return starts it: the step can be done from the keyboard alone.
    function defaultAction() {
        if (page.model.isSignedIn)
            page.model.stepName = "accessibility"
        else if (page.phase === 0 && !page.account.isStartingSignIn)
            page.signIn.startSignIn()
    }
    focus: true
    Keys.onReturnPressed: page.defaultAction()
    Keys.onEnterPressed: page.defaultAction()
}
