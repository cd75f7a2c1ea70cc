import QtQuick
import Parlavent

// The card that asks for a sign-in when a check needs an account, in the general or the own-key
// wording, each with its wording for a sign-in that ended by itself.
Item {
    id: card
    property bool ended: false
    property bool ownKey: false
    property bool isStartingSignIn: false
    // The host the browser opens for the sign-in.
    property string accountHost: AccountSite.host
    // The button the keys of a card over another app reached ("signIn", "notNow"), which that
    // card never gives the focus: it draws the ring.
    property string reachedAction: ""
    readonly property string signInText: ended ? qsTr("Sign In Again") : qsTr("Sign In \u2014 It\u2019s Free")
    readonly property string notNowText: qsTr("Not Now")
    readonly property bool canSignIn: !isStartingSignIn
    readonly property string title: ownKey ? (ended ? qsTr("Your sign-in ended. Sign in again to use your own key.")
                                                    : qsTr("Sign in to use your own key"))
                                           : qsTr("Your AI writing companion")
    readonly property string detail: ownKey ? qsTr("Your key stays on this computer. You can use it again once you sign in, for free.")
                                            : ended ? qsTr("Your sign-in ended. Sign in again, and Parlavent starts here, in this card.")
                                                    : qsTr("Sign in and Parlavent starts here.")
    signal signIn()
    signal notNow()

    objectName: "signInCard"
    implicitWidth: 600
    implicitHeight: column.implicitHeight + 32
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        MascotPopupFrame {
            width: parent.width
            gap: 11
            mark: AnimatedMark {
                mood: "idle"
                size: 40
                badgeRing: Colors.panelBackground
                Accessible.ignored: true
            }
            title: Text {
                objectName: "signIn.title"
                text: card.title
                font: Typography.font(13.5, Font.DemiBold)
                color: Colors.textPrimary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            content: Column {
                width: column.width
                Text {
                    objectName: "signInDetail"
                    width: parent.width
                    topPadding: 8
                    text: card.detail
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                    wrapMode: Text.Wrap
                }
                Column {
                    objectName: "signInFeatures"
                    visible: !card.ownKey
                    width: parent.width
                    topPadding: 11
                    spacing: 5
                    Repeater {
                        model: [qsTr("Auto-check catches mistakes live, in any app"),
                                qsTr("Rewrite or translate what you select"),
                                qsTr("Works in the languages you write in")]
                        Row {
                            width: parent.width
                            spacing: 7
                            // On the first line of a feature that wraps in a narrow card.
                            SymbolIcon {
                                id: tick
                                y: Math.max(0, (feature.lineHeightOfFirst - height) / 2)
                                name: "checkmark"
                                size: 10
                                weight: Font.Bold
                                color: Colors.success
                                Accessible.ignored: true
                            }
                            Text {
                                id: feature
                                readonly property real lineHeightOfFirst: lineCount > 0 ? contentHeight / lineCount : 0
                                objectName: modelData
                                width: parent.width - tick.width - parent.spacing
                                text: modelData
                                font: Typography.font(12)
                                color: Colors.textPrimary
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
        Row {
            topPadding: 12
            spacing: 7
            ReviewButtonStyle {
                id: signInButton
                objectName: "signInPrimary"
                anchors.verticalCenter: parent.verticalCenter
                text: card.signInText
                isProminent: true
                size: "status"
                enabled: card.canSignIn
                Accessible.description: qsTr("Opens %1 in your browser.").arg(card.accountHost)
                // The card holds the popup's keyboard while it shows: Return signs in, Escape (the
                // popup's) closes.
                Keys.onReturnPressed: if (enabled) card.signIn()
                Keys.onEnterPressed: if (enabled) card.signIn()
                onClicked: card.signIn()
                FocusRing {
                    shown: card.reachedAction === "signIn"
                }
            }
            SettingsLink {
                objectName: "signInNotNow"
                anchors.verticalCenter: parent.verticalCenter
                text: card.notNowText
                size: 11.5
                onClicked: card.notNow()
                FocusRing {
                    cornerRadius: 3
                    shown: card.reachedAction === "notNow"
                }
            }
        }
        Text {
            topPadding: 9
            text: qsTr("Free: 1,000 credits a day.")
            font: Typography.font(11)
            color: Colors.textTertiary
        }
    }
    // A hidden card (made ahead in a column) never holds the keys.
    function takeKeys() {
        if (visible)
            signInButton.forceActiveFocus()
    }
    onVisibleChanged: takeKeys()
    Component.onCompleted: takeKeys()
}
