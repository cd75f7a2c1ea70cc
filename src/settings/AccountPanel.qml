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
        onPhaseChanged: show()
        Component.onCompleted: show()
        // The signed-in and sign-in views are files of their own, loaded when their phase
        // shows: a signed-out tab compiles neither (nor the Sync section and the credits).
        function show() {
            sourceComponent = null
            if (phase === 0)
                sourceComponent = signedOut
            else
                setSource(Qt.resolvedUrl(phase === 4 ? "AccountSignedIn.qml" : "AccountSignInAttempt.qml"), { panel: panel })
        }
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
}
