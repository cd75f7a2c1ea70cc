import QtQuick
import Parlavent

// The Account tab: signing in through the browser or with a pasted code, the plan and today's
// credits, the Sync section and signing out. Everything shown comes from the account panel model;
// a change of phase replaces the content and fades it in, changes within a phase update in place.
Column {
    id: panel
    // An AccountPanelModel and a SyncSectionModel.
    property QtObject model
    property QtObject sync

    spacing: 14

    Loader {
        id: content
        objectName: "accountContent"
        width: panel.width
        property int phase: panel.model.phase
        onPhaseChanged: {
            active = false
            active = true
        }
        sourceComponent: phase === 4 ? signedIn : phase === 0 ? signedOut : attempt
    }
    Text {
        objectName: "accountActionFailed"
        visible: panel.model.actionFailed
        width: panel.width
        wrapMode: Text.Wrap
        text: qsTr("Couldn\u2019t reach Parlavent. Try again.")
        font: Typography.font(11.5)
        color: Colors.danger
    }

    component CardTitle: Text {
        objectName: "accountTitle"
        textFormat: Text.PlainText
        font: Typography.font(13, Font.DemiBold)
        color: Colors.textPrimary
    }
    component CardDetail: Text {
        objectName: "accountDetail"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Typography.font(11.5)
        color: Colors.textSecondary
        lineHeightMode: Text.FixedHeight
        lineHeight: Typography.lineHeight(1.45, 11.5)
        topPadding: 4
    }
    component AccountCard: Card {
        fill: Colors.sectionFill
        borderColor: Colors.separator
        horizontalPadding: 18
        verticalPadding: 16
        radius: 10
    }

    Component {
        id: signedOut
        FadeIn {
            implicitHeight: card.implicitHeight
            AccountCard {
                id: card
                width: panel.width
                Column {
                    width: panel.width - 38
                    CardTitle { text: panel.model.title }
                    CardDetail { width: parent.width; text: panel.model.detail }
                    Item { width: 1; height: 12 }
                    Row {
                        spacing: 10
                        SettingsButton {
                            objectName: "account.signIn"
                            text: qsTr("Sign In\u2026")
                            prominent: true
                            enabled: !panel.model.isStartingSignIn
                            onClicked: panel.model.startSignIn()
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Opens your browser")
                            font: Typography.font(11)
                            color: Colors.textMuted
                        }
                    }
                }
            }
        }
    }

    Component {
        id: attempt
        FadeIn {
            implicitHeight: card.implicitHeight
            AccountCard {
                id: card
                width: panel.width
                Column {
                    width: panel.width - 38
                    Row {
                        spacing: 8
                        ReviewSpinner {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: panel.model.phase === 1
                            isBusy: true
                        }
                        CardTitle { text: panel.model.title }
                    }
                    CardDetail { width: parent.width; text: panel.model.detail }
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
                                text: qsTr("Cancel")
                                onClicked: panel.model.cancelSignIn()
                            }
                            SettingsButton {
                                objectName: "account.signInAgain"
                                text: qsTr("Sign In\u2026")
                                prominent: true
                                enabled: !panel.model.isStartingSignIn
                                onClicked: panel.model.startSignIn()
                            }
                        }
                        Row {
                            y: 12
                            spacing: 8
                            visible: panel.model.phase === 1
                            SettingsButton {
                                objectName: "account.cancel"
                                text: qsTr("Cancel")
                                onClicked: panel.model.cancelSignIn()
                            }
                            SettingsLink {
                                objectName: "account.copyLink"
                                anchors.verticalCenter: parent.verticalCenter
                                size: 11.5
                                text: qsTr("Copy Link")
                                Accessible.description: qsTr("Copies the sign-in link, for a browser other than your default.")
                                onClicked: panel.model.copySignInLink()
                            }
                        }
                        SettingsLink {
                            objectName: "account.useCode"
                            visible: panel.model.phase === 1
                            y: 12 + 4
                            anchors.right: parent.right
                            size: 11.5
                            text: qsTr("Sign in with a code instead")
                            enabled: !panel.model.isStartingSignIn
                            opacity: enabled ? 1 : 0.45
                            Accessible.description: qsTr("If your browser can\u2019t return to Parlavent, the page shows a code to paste here.")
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
                                text: qsTr("Cancel")
                                onClicked: panel.model.cancelSignIn()
                            }
                            SettingsButton {
                                text: qsTr("Start Over")
                                enabled: !panel.model.isStartingSignIn
                                onClicked: panel.model.startCodeSignIn()
                            }
                            SettingsButton {
                                objectName: "account.submitCode"
                                text: qsTr("Sign In")
                                prominent: true
                                enabled: panel.model.canSubmitCode
                                onClicked: panel.model.submitCode()
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: signedIn
        FadeIn {
            implicitHeight: signedInColumn.implicitHeight
            Column {
                id: signedInColumn
                width: panel.width
                spacing: 14
                AccountCard {
                    width: panel.width
                    verticalPadding: 0
                    Column {
                        width: panel.width - 38
                        // The header: who is signed in, the plan and "Sign Out…".
                        Item {
                            width: parent.width
                            height: 40 + 28
                            AccountAvatar {
                                y: 14
                                email: panel.model.email
                                size: 40
                            }
                            Column {
                                x: 52
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                Text {
                                    objectName: "account.email"
                                    text: panel.model.emailLine
                                    textFormat: Text.PlainText
                                    font: Typography.font(13, Font.DemiBold)
                                    color: Colors.textPrimary
                                }
                                Skeleton {
                                    active: panel.model.isReadingPlan
                                    Text {
                                        objectName: "account.plan"
                                        text: panel.model.planName
                                        font: Typography.font(11.5)
                                        color: Colors.textSecondary
                                    }
                                }
                            }
                            Row {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                ReviewSpinner {
                                    anchors.verticalCenter: parent.verticalCenter
                                    isBusy: panel.model.isPreparingSignOut || panel.model.isSigningOut
                                    failed: panel.model.actionFailed
                                }
                                SettingsButton {
                                    objectName: "account.signOut"
                                    text: qsTr("Sign Out\u2026")
                                    enabled: !panel.model.isPreparingSignOut && !panel.model.isSigningOut
                                    onClicked: panel.model.signOut()
                                }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: Colors.separator
                        }
                        // Today's credits and the plan's page.
                        Item {
                            width: parent.width
                            height: Math.max(creditsText.implicitHeight, planButton.implicitHeight) + 12
                            SettingsRowText {
                                id: creditsText
                                y: 12
                                width: parent.width - planButton.width - 14
                                title: qsTr("Today\u2019s credits")
                                detail: panel.model.creditsDetail
                                detailPending: panel.model.isReadingPlan
                            }
                            Skeleton {
                                id: planButton
                                y: 12
                                anchors.right: parent.right
                                active: panel.model.isReadingPlan
                                SettingsButton {
                                    objectName: "account.plan.open"
                                    text: panel.model.isPaid ? qsTr("Manage Subscription\u2026") : qsTr("Upgrade to Velto \u2197")
                                    Accessible.description: panel.model.isPaid ? qsTr("Opens your plan in your browser.")
                                                                               : qsTr("Opens the upgrade page in your browser.")
                                    onClicked: panel.model.openPlan()
                                }
                            }
                        }
                        Skeleton {
                            width: parent.width
                            active: panel.model.isReadingPlan
                            Column {
                                width: parent.width
                                topPadding: 8
                                bottomPadding: 12
                                spacing: 6
                                CreditsMeter {
                                    width: parent.width
                                    share: panel.model.usedShare
                                }
                                Text {
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: panel.model.creditsNote
                                    textFormat: Text.PlainText
                                    font: Typography.font(11)
                                    color: Colors.textMuted
                                }
                            }
                        }
                        FadeIn {
                            visible: panel.model.showsPlanFailure
                            width: parent.width
                            implicitHeight: visible ? failureRow.implicitHeight + 12 : 0
                            Item {
                                id: failureRow
                                width: parent.width
                                implicitHeight: retry.implicitHeight
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTr("Couldn\u2019t reach Parlavent. Try again.")
                                    font: Typography.font(11.5)
                                    color: Colors.danger
                                }
                                SettingsButton {
                                    id: retry
                                    anchors.right: parent.right
                                    text: qsTr("Try Again")
                                    onClicked: panel.model.retryPlanRead()
                                }
                            }
                        }
                    }
                }
                SyncSection {
                    width: panel.width
                    model: panel.sync
                }
            }
        }
    }
}
