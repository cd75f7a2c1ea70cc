import QtQuick
import QtQuick.Layouts
import Parlavent

// The Accessibility step: why access is needed, a picture of the desktop's switch, and one of
// three cards: the three steps at first, a waiting card once access was asked for, "Access is
// on" once it is. It notices a grant by itself (the Setup view keeps the switch watched) but
// never moves on by itself: the user continues or skips.
SetupPage {
    id: page
    required property QtObject model
    readonly property var access: model.accessPage
    readonly property string state: access.state

    title: qsTr("Grant Accessibility access")
    detail: qsTr("So Parlavent can read the text you select, and write your accepted fix back in place.")
    screen: "accessibility"
    focus: true
    Keys.onReturnPressed: page.defaultAction()
    Keys.onEnterPressed: page.defaultAction()

    // Return presses "Grant Access…" at first and "Continue" once access is on; while waiting it
    // does nothing.
    function defaultAction() {
        if (state === "granted")
            model.stepName = "done"
        else if (state === "firstLook")
            access.grantAccess()
    }

    footer: [
        SettingsLink {
            objectName: "setupBack"
            size: 11.5
            text: qsTr("‹ Back")
            onClicked: page.model.stepName = "signIn"
        },
        SettingsLink {
            objectName: "setupGuideLink"
            Layout.leftMargin: 2
            size: 11.5
            text: qsTr("Read the guide ↗")
            Accessible.name: qsTr("Read the guide to Accessibility access")
            Accessible.description: qsTr("Opens Parlavent’s docs in your browser.")
            onClicked: page.access.openDocs()
        },
        Item { Layout.fillWidth: true },
        ReviewButtonStyle {
            objectName: "setup.skip"
            visible: page.state !== "granted"
            text: qsTr("Skip")
            size: "setup"
            onClicked: page.model.stepName = "done"
        },
        ReviewButtonStyle {
            // Shows where Continue will be once access is on.
            objectName: "setupContinueLater"
            visible: page.state === "waiting"
            enabled: false
            text: qsTr("Continue")
            size: "setup"
            isProminent: true
        },
        ReviewButtonStyle {
            objectName: "setup.continue"
            visible: page.state === "granted"
            focus: visible
            text: qsTr("Continue")
            size: "setup"
            isProminent: true
            onClicked: page.model.stepName = "done"
        },
        ReviewButtonStyle {
            objectName: "setupGrantAccess"
            visible: page.state === "firstLook"
            focus: visible
            text: qsTr("Grant Access…")
            size: "setup"
            isProminent: true
            Accessible.description: qsTr("Asks the desktop to turn on its accessibility support, or opens its settings.")
            onClicked: page.access.grantAccess()
        }
    ]

    SettingsIllustration {
        objectName: "setupIllustration"
        width: parent.width
        granted: page.access.granted
        caption: page.access.illustrationCaption
        switchName: page.access.switchName
        label: page.access.illustrationLabel
    }

    // The status card of the current state.
    Item {
        objectName: "setupAccessOnCard"
        visible: page.state === "granted"
        width: parent.width
        height: visible ? onRow.implicitHeight + 28 : 0
        CardBackground {
            radius: 10
            fill: Colors.sectionFill
            borderColor: Colors.separator
        }
        Row {
            id: onRow
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 11
            SymbolIcon {
                name: "checkmark.circle.fill"
                size: 15
                color: Colors.success
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "setup.accessOn"
                text: qsTr("Access is on")
                font: Typography.font(13, Font.DemiBold)
                color: Colors.textPrimary
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Item {
        objectName: "setupWaitingCard"
        visible: page.state === "waiting"
        width: parent.width
        height: visible ? waiting.implicitHeight + 28 : 0
        CardBackground {
            radius: 10
            fill: Colors.sectionFill
            borderColor: Colors.accent
        }
        Column {
            id: waiting
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 0
            Text {
                text: qsTr("Waiting for you in Settings")
                width: parent.width
                font: Typography.font(13, Font.DemiBold)
                color: Colors.textPrimary
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                topPadding: 3 + Typography.linePadding(1.45, 12)
                bottomPadding: Typography.linePadding(1.45, 12)
                text: qsTr("Follow the guide on your screen. This page will notice.")
                font: Typography.font(12)
                color: Colors.textSecondary
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(1.45, 12)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "setupOpenFailure"
                visible: page.access.deepLinkFailed
                width: parent.width
                topPadding: 6
                text: page.access.openFailure
                font: Typography.font(11)
                color: Colors.danger
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 11 }
            Row {
                spacing: 12
                ReviewButtonStyle {
                    objectName: "setupShowGuide"
                    text: qsTr("Show the Guide Again")
                    size: "row"
                    Accessible.description: page.access.showGuideHint
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: page.access.showGuideAgain()
                }
                SettingsLink {
                    objectName: "setupStillNotWorking"
                    size: 11.5
                    text: qsTr("Still not working? ›")
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: page.model.stepName = "help"
                }
            }
        }
    }
    Item {
        objectName: "setupAccessSteps"
        visible: page.state === "firstLook"
        width: parent.width
        height: visible ? steps.implicitHeight + 2 : 0
        CardBackground {
            radius: 10
            fill: Colors.sectionFill
            borderColor: Colors.separator
        }
        Column {
            id: steps
            x: 1
            y: 1
            width: parent.width - 2
            Repeater {
                model: [qsTr("Grant Access… turns it on for you, or opens Settings."),
                    qsTr("Turn on %1 there.").arg(page.access.switchName),
                    qsTr("Come back here. This page notices by itself.")]
                Column {
                    required property int index
                    required property string modelData
                    width: steps.width
                    Rectangle {
                        visible: index > 0
                        width: parent.width
                        height: 1
                        color: Colors.separator
                    }
                    HelpRow {
                        objectName: "setupAccessStep" + (index + 1)
                        width: parent.width
                        number: index + 1
                        text: modelData
                    }
                }
            }
        }
    }

    Row {
        objectName: "setupReassurance"
        width: parent.width
        spacing: 9
        LockGlyph {
            width: 13
            height: 14
            color: Colors.teal
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            width: parent.width - 13 - 9
            text: qsTr("The desktop keeps this switch, not Parlavent. You can turn it off there any time.")
            font: Typography.font(11.5)
            color: Colors.textSecondary
            lineHeightMode: Text.FixedHeight
            lineHeight: Typography.lineHeight(1.4, 11.5)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
