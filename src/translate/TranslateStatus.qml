import QtQuick
import Parlavent

// What a translation card shows with nothing to list: the sign-in cover while signed out or once
// the sign-in ended, the update card when the service refuses this version, else the failure's
// title and detail with the one action that helps next. `actions` holds the window's close,
// returnToText and openSettings(tab).
FadeIn {
    id: status
    objectName: "translateStatus"
    property QtObject model
    property var actions
    readonly property string face: model.statusFace

    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    // A new face fades in as it replaces another.
    onFaceChanged: {
        shown = false
        Qt.callLater(() => status.shown = true)
    }

    Loader {
        id: loader
        width: status.width
        sourceComponent: status.face === "signIn" ? signInCover
                         : status.face === "update" ? updateCard
                         : status.face === "failure" ? failureLine : null
    }
    Component {
        id: signInCover
        SignInCard {
            width: status.width
            ended: status.model.signInEnded
            ownKey: status.model.signInOwnKey
            // The sign-in starts before the window gives way to Settings, which takes the model.
            onSignIn: {
                status.model.signIn(ended)
                status.actions.openSettings("account")
            }
            onNotNow: status.actions.close()
            Component.onCompleted: status.model.announceSignIn()
        }
    }
    Component {
        id: updateCard
        UpdateCard {
            width: status.width
            message: status.model.updateMessage
            onUpdate: {
                status.model.checkForUpdates()
                status.actions.close()
            }
        }
    }
    Component {
        id: failureLine
        ReviewStatusView {
            width: status.width
            kind: "failure"
            title: status.model.statusTitle
            detail: status.model.statusDetail
            actions: status.model.statusActions
            onActionRun: title => {
                if (status.model.runStatusAction(title))
                    status.actions.close()
            }
        }
    }
}
