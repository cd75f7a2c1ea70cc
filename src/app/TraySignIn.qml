import QtQuick
import Parlavent

// The full-width sign-in button of the header, with its "Free" capsule.
Item {
    id: signIn
    property QtObject tray

    implicitWidth: 276
    implicitHeight: Math.max(28, signInRow.implicitHeight)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Colors.teal
        antialiasing: true
    }
    Row {
        id: signInRow
        anchors.centerIn: parent
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Sign In…")
            font: Typography.font(12, Font.DemiBold)
            color: Colors.onAccent
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: freeText.implicitWidth + 12
            height: freeText.implicitHeight
            radius: height / 2
            color: Colors.trayBadgeFill
            Text {
                id: freeText
                anchors.centerIn: parent
                text: "Free"
                font: Typography.font(11, Font.DemiBold)
                color: Colors.onAccent
            }
        }
    }
    TrayPress {
        tray: signIn.tray
        tile: "Sign In…"
        cornerRadius: 8
        label: qsTr("Sign In…, %1").arg("Free")
    }
}
