import QtQuick
import QtQuick.Layouts
import Parlavent

// The help step, for a user whose accessibility switch does not take: the remedies in a numbered
// card, most likely first, and Back to the Accessibility step. The Setup view returns there by
// itself the moment access is on.
SetupPage {
    id: page
    required property QtObject model
    readonly property var access: model.accessibility

    title: qsTr("Still not working?")
    detail: qsTr("Most likely fix first. This page notices the moment access is on.")
    screen: "help"
    footer: [
        SettingsLink {
            objectName: "setupBack"
            size: 11.5
            text: qsTr("‹ Back")
            onClicked: page.model.stepName = "accessibility"
        },
        Item { Layout.fillWidth: true }
    ]

    Item {
        objectName: "setupHelpCard"
        width: parent.width
        height: rows.implicitHeight + 2

        CardBackground {
            radius: 10
            fill: Colors.sectionFill
            borderColor: Colors.separator
        }
        Column {
            id: rows
            x: 1
            y: 1
            width: parent.width - 2
            HelpRow {
                objectName: "setupHelpRow1"
                width: parent.width
                number: 1
                text: qsTr("Reopen the accessibility settings and check that the switch is on.")
                ReviewButtonStyle {
                    objectName: "setupReopen"
                    focus: true
                    text: qsTr("Reopen")
                    size: "row"
                    Accessible.description: qsTr("Opens the desktop’s accessibility settings again, with the guide.")
                    onClicked: page.model.accessPage.showGuideAgain()
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Colors.separator
            }
            HelpRow {
                objectName: "setupHelpRow2"
                width: parent.width
                number: 2
                text: qsTr("If it still doesn’t work, quit Parlavent and open it again.")
            }
        }
    }
    Text {
        objectName: "setupHelpFailure"
        visible: page.access.deepLinkFailed
        width: parent.width
        text: qsTr("The settings couldn’t be opened. Open them yourself and go to %1.").arg(page.access.accessibilitySettingsPath)
        font: Typography.font(11)
        color: Colors.danger
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
