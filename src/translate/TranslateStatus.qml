import QtQuick
import Parlavent

// What a translation card shows without a result: the failure's title and detail with a way to
// try again, or the sign-in call while signed out.
FadeIn {
    id: status
    objectName: "translateStatus"
    property QtObject model
    property var actions
    readonly property bool signedOut: model.stateName === "signedOut"

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: status.width
        spacing: 6
        Text {
            objectName: "translateStatusTitle"
            width: parent.width
            text: status.model.statusTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Typography.font(13, Font.DemiBold)
            color: Colors.textPrimary
        }
        Text {
            objectName: "translateStatusDetail"
            visible: text.length > 0
            width: parent.width
            text: status.model.statusDetail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Typography.font(12)
            color: Colors.textSecondary
        }
        SettingsLink {
            objectName: "translateStatusAction"
            visible: status.signedOut || status.model.offersRetry
            size: 11.5
            text: status.signedOut ? qsTr("Sign in\u2026") : qsTr("Try again")
            onClicked: status.signedOut ? status.actions.openSettings("account") : status.model.translate()
        }
    }
}
