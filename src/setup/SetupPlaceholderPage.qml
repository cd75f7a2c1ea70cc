import QtQuick
import QtQuick.Layouts
import Parlavent

// Stands in for the demos page still to come: the page frame with its title, and the button that
// moves the user on, so the road through Setup stays open.
SetupPage {
    id: page
    required property QtObject model

    title: qsTr("See what it does")
    screen: "demos"
    footer: [
        Item { Layout.fillWidth: true },
        ReviewButtonStyle {
            objectName: "setup.continue"
            text: qsTr("Continue")
            size: "setup"
            isProminent: true
            onClicked: page.model.stepName = "signIn"
        }
    ]
}
