import QtQuick
import Parlavent

// What a translation card shows with nothing to list: the sign-in cover while signed out or once
// the sign-in ended, the update card when the service refuses this version, else the failure's
// title and detail with the one action that helps next. `actions` holds the window's close,
// returnToText and openSettings(tab); `status` is the card model's status face.
FadeIn {
    id: translateStatus
    objectName: "translateStatus"
    property QtObject model
    property QtObject status: model ? model.status : null
    property var actions
    readonly property string face: status ? status.face : ""

    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    // A new face fades in as it replaces another.
    onFaceChanged: {
        shown = false
        Qt.callLater(() => translateStatus.shown = true)
    }

    Loader {
        id: loader
        width: translateStatus.width
        sourceComponent: translateStatus.face === "signIn" ? signInCover
                         : translateStatus.face === "update" ? updateCard
                         : translateStatus.face === "failure" ? failureLine : null
    }
    Component {
        id: signInCover
        SignInCard {
            width: translateStatus.width
            ended: translateStatus.status.signInEnded
            ownKey: translateStatus.status.signInOwnKey
            // The sign-in starts before the window gives way to Settings, which takes the model.
            onSignIn: {
                translateStatus.status.signIn(ended)
                translateStatus.actions.openSettings("account")
            }
            onNotNow: translateStatus.actions.close()
            Component.onCompleted: translateStatus.model.status.announceSignIn()
        }
    }
    Component {
        id: updateCard
        UpdateCard {
            width: translateStatus.width
            message: translateStatus.status.updateMessage
            onUpdate: {
                // About shows the check's outcome (no update feed, a failure) where the user looks.
                translateStatus.status.checkForUpdates()
                translateStatus.actions.openSettings("about")
            }
        }
    }
    Component {
        id: failureLine
        ReviewStatusView {
            width: translateStatus.width
            kind: "failure"
            title: translateStatus.model.statusTitle
            detail: translateStatus.model.statusDetail
            actions: translateStatus.status.actions
            onActionRun: title => {
                if (translateStatus.status.run(title))
                    translateStatus.actions.close()
            }
        }
    }
}
