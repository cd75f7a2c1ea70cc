import QtQuick
import Parlavent

// The Account tab signed in: who is signed in, the plan and today's credits, then the Sync
// section. Loaded by its file when the account is signed in; its texts keep the panel's
// translation context.
FadeIn {
    // The AccountPanel this shows in: its models and width.
    required property AccountPanel panel

    implicitHeight: signedInColumn.implicitHeight
    Column {
        id: signedInColumn
        width: panel.width
        spacing: 14
        AccountPanel.AccountCard {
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
                            text: qsTranslate("AccountPanel", "Sign Out\u2026")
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
                        title: qsTranslate("AccountPanel", "Today\u2019s credits")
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
                            text: panel.model.isPaid ? qsTranslate("AccountPanel", "Manage Subscription\u2026") : qsTranslate("AccountPanel", "Upgrade to Velto \u2197")
                            Accessible.description: panel.model.isPaid ? qsTranslate("AccountPanel", "Opens your plan in your browser.")
                                                                       : qsTranslate("AccountPanel", "Opens the upgrade page in your browser.")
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
                            text: qsTranslate("AccountPanel", "Couldn\u2019t reach Parlavent. Try again.")
                            font: Typography.font(11.5)
                            color: Colors.danger
                        }
                        SettingsButton {
                            id: retry
                            anchors.right: parent.right
                            text: qsTranslate("AccountPanel", "Try Again")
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
