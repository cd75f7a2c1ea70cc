import QtQuick
import QtQuick.Layouts
import Parlavent

// Stands in for a Setup page still to come: the page frame with its title, and the one link or
// button that moves the user on, so the road through Setup stays open.
SetupPage {
    id: page
    required property SetupModel model
    property string step
    readonly property var pages: ({
        hello: { title: qsTr("Hello"), next: "demos", action: qsTr("Continue") },
        demos: { title: qsTr("See what it does"), next: "signIn", action: qsTr("Continue") },
        accessibility: { title: qsTr("Accessibility"), next: "done", action: qsTr("Continue") },
        done: { title: qsTr("You’re all set"), next: "", action: qsTr("Done") }
    })

    title: pages[step].title
    screen: step
    footer: [
        SettingsLink {
            objectName: "setupStillNotWorking"
            visible: page.step === "accessibility"
            size: 11.5
            text: qsTr("Still not working? ›")
            onClicked: page.model.stepName = "help"
        },
        Item { Layout.fillWidth: true },
        ReviewButtonStyle {
            objectName: "setup.continue"
            text: page.pages[page.step].action
            size: "setup"
            isProminent: true
            onClicked: {
                if (page.pages[page.step].next === "")
                    page.finished()
                else
                    page.model.stepName = page.pages[page.step].next
            }
        }
    ]
    signal finished()
}
