import QtQuick
import Parlavent

// The sign-in card in a card of its own over another app, with its close button; the badge of a
// field whose check needs an account opens it.
Item {
    id: view
    property bool ended: false
    property bool ownKey: false
    // The account model: its `isStartingSignIn` holds the button back while a sign-in starts.
    property QtObject account: null
    property string accountHost: AccountSite.host
    // The panel never takes the focus: Tab and Shift+Tab, taken from the app beneath, step
    // through these buttons; the one reached draws the ring and Return presses it.
    readonly property var actions: ["signIn", "notNow", "close"]
    property string reachedAction: ""
    readonly property string reachedName: reachedAction === "signIn" ? card.signInText
                                         : reachedAction === "notNow" ? card.notNowText
                                         : reachedAction === "close" ? closeButton.label : ""
    signal signIn()
    signal notNow()
    signal closeRequested()

    function pressReached() {
        if (reachedAction === "signIn" && card.canSignIn)
            signIn()
        else if (reachedAction === "notNow")
            notNow()
        else if (reachedAction === "close")
            closeRequested()
    }

    objectName: "inline.signInCard"
    implicitWidth: 372
    implicitHeight: card.implicitHeight + 2
    Accessible.role: Accessible.Grouping
    Accessible.name: card.title

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        antialiasing: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
    }
    SignInCard {
        id: card
        x: 1
        y: 1
        width: 370
        ended: view.ended
        ownKey: view.ownKey
        isStartingSignIn: view.account !== null && view.account.isStartingSignIn
        accountHost: view.accountHost
        reachedAction: view.reachedAction
        onSignIn: view.signIn()
        onNotNow: view.notNow()
    }
    CloseButton {
        id: closeButton
        objectName: "signInClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 7
        label: qsTr("Close")
        tint: Colors.textTertiary
        key: KeyNames.escape
        onClicked: view.closeRequested()
        FocusRing {
            cornerRadius: 5
            shown: view.reachedAction === "close"
        }
    }
}
