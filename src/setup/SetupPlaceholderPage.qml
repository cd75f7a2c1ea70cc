import QtQuick
import QtQuick.Layouts
import Parlavent

// Stands in for a Setup page still to come: the page frame with its title, and the one link or
// button that moves the user on, so the road through Setup stays open.
SetupPage {
    id: page
    required property QtObject model
    property string step
    readonly property var pages: ({
        hello: { title: qsTr("Hello"), next: "demos", action: qsTr("Continue") },
        demos: { title: qsTr("See what it does"), next: "signIn", action: qsTr("Continue") },
        accessibility: { title: qsTr("Accessibility"), next: "done", action: qsTr("Continue") },
        done: { title: qsTr("You’re all set"), next: "", action: qsTr("Done") }
    })

    // The step may already be another page's while this one goes.
    readonly property var info: pages[step] || pages.demos

    title: info.title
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
            text: page.info.action
            size: "setup"
            isProminent: true
            onClicked: {
                if (page.info.next === "")
                    page.finished()
                else
                    page.model.stepName = page.info.next
            }
        }
    ]
    signal finished()
}
