import QtQuick
import Parlavent

// The About pane of Settings: which version runs, the update check, help, changelog and feedback
// links, copying a description of this setup for support, the acknowledgments, the app-results
// switch and the family's other apps.
Rectangle {
    id: pane
    property QtObject about
    property QtObject acknowledgments
    property bool showAcknowledgments: false

    implicitWidth: 560
    implicitHeight: content.implicitHeight + 22 + 17
    color: Colors.windowBackground

    Column {
        id: content
        x: 26
        y: 22
        width: pane.width - 26 - 27
        spacing: 14

        // Header: the icon, the name and the version line.
        Row {
            spacing: 16
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                tile: 64
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Text {
                    text: "Parlavent"
                    font: Typography.font(20, Font.Bold)
                    color: Colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Row {
                    spacing: 6
                    Text {
                        objectName: "aboutVersion"
                        anchors.verticalCenter: parent.verticalCenter
                        text: pane.about.versionLine
                        font: Typography.font(12.5)
                        color: Colors.textSecondary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "·"
                        font: Typography.font(12.5)
                        color: Colors.textSecondary
                        Accessible.ignored: true
                    }
                    SettingsLink {
                        objectName: "aboutWhatsNew"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("What’s new ↗")
                        size: 12.5
                        Accessible.description: qsTr("Opens what changed in this version, on Parlavent’s changelog, in your default browser.")
                        onClicked: pane.about.openChangelog()
                    }
                }
            }
        }

        Text {
            objectName: "aboutTagline"
            width: Math.min(parent.width, 470)
            text: qsTr("You know what you mean. Parlavent helps you write it well, in your language.")
            font: Typography.font(13)
            color: Colors.textSecondary
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: Typography.lineHeight(1.55, 13)
            topPadding: Typography.linePadding(1.55, 13)
            bottomPadding: topPadding
        }

        Text {
            objectName: "aboutMinimumSystem"
            text: pane.about.minimumSystem
            font: Typography.font(12)
            color: Colors.textTertiary
        }

        // Sharing anonymous app results.
        Card {
            objectName: "aboutAppResults"
            width: parent.width
            horizontalPadding: 14
            verticalPadding: 12
            radius: 10
            fill: Colors.sectionFill
            borderColor: Colors.separator
            Row {
                width: content.width - 30
                spacing: 14
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - appResults.width - parent.spacing
                    spacing: 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Share anonymous app results")
                    Accessible.description: qsTr("Whether auto-check works in each app and version. Never your text.")
                    Text {
                        width: parent.width
                        text: qsTr("Share anonymous app results")
                        font: Typography.font(13)
                        color: Colors.textPrimary
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: qsTr("Whether auto-check works in each app and version. Never your text.")
                        font: Typography.font(11.5)
                        color: Colors.textTertiary
                        wrapMode: Text.Wrap
                    }
                }
                SettingsSwitch {
                    id: appResults
                    objectName: "aboutAppResultsSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Share anonymous app results")
                    checked: pane.about.appResultsOn
                    onToggled: on => pane.about.appResultsOn = on
                }
            }
        }

        // The update check and the last outcome, which wraps beside the button.
        Item {
            width: parent.width
            height: Math.max(checkButton.height, statusMeasure.implicitHeight)
            SettingsButton {
                id: checkButton
                objectName: "about.checkForUpdates"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Check for Updates")
                Accessible.description: qsTr("Checks for a newer version of Parlavent.")
                onClicked: pane.about.checkForUpdates()
            }
            Item {
                id: statusArea
                x: checkButton.width + 14
                width: parent.width - x
                height: parent.height
                // The outcome's height, wrapped, for the row.
                Text {
                    id: statusMeasure
                    visible: false
                    width: statusArea.width
                    text: pane.about.statusLine
                    font: Typography.font(12)
                    wrapMode: Text.Wrap
                }
                // A new copy for every outcome, so each one fades in afresh.
                Repeater {
                    model: [pane.about.statusSerial]
                    FadeIn {
                        anchors.verticalCenter: parent.verticalCenter
                        width: statusArea.width
                        height: statusText.implicitHeight
                        Text {
                            id: statusText
                            objectName: "about.updateStatus"
                            width: parent.width
                            text: pane.about.statusLine
                            font: Typography.font(12)
                            color: Colors.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }

        // Links.
        Row {
            objectName: "aboutLinks"
            spacing: 16
            SettingsLink {
                objectName: "aboutHelp"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Help ↗")
                size: 12.5
                Accessible.description: qsTr("Opens Parlavent’s docs in your default browser.")
                onClicked: pane.about.openHelp()
            }
            SettingsLink {
                objectName: "aboutFeedback"
                anchors.verticalCenter: parent.verticalCenter
                visible: pane.about.showsFeedback
                text: qsTr("Send Feedback ↗")
                size: 12.5
                Accessible.description: qsTr("Opens Parlavent’s feedback page in your default browser.")
                onClicked: pane.about.sendFeedback()
            }
            SettingsLink {
                objectName: "aboutCopySupportInfo"
                anchors.verticalCenter: parent.verticalCenter
                visible: !pane.about.copied
                text: qsTr("Copy Support Info")
                size: 12.5
                Accessible.description: qsTr("Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.")
                onClicked: pane.about.copySupportInfo()
            }
            Row {
                objectName: "aboutCopied"
                anchors.verticalCenter: parent.verticalCenter
                visible: pane.about.copied
                spacing: 5
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Copied")
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.circle"
                    size: 12
                    weight: Font.Medium
                    color: Colors.success
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Copied")
                    font: Typography.font(12.5)
                    color: Colors.success
                    Accessible.ignored: true
                }
            }
            SettingsLink {
                id: acknowledgmentsLink
                objectName: "aboutAcknowledgments"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Acknowledgments")
                size: 12.5
                Accessible.description: qsTr("Lists the open-source projects Parlavent is built on.")
                onClicked: pane.showAcknowledgments = true
            }
        }

        OtherAppsSection {
            objectName: "aboutOtherApps"
            topPadding: 6
            width: Math.min(content.width, 470)
            apps: pane.about.otherApps
        }
    }

    // The acknowledgments, as a sheet over the whole window: the pane scrolls within Settings, the
    // sheet does not, and it stays within the window (its notices box gives up height first).
    readonly property Item sheetHost: Window.window ? Window.window.contentItem : pane
    Rectangle {
        parent: pane.sheetHost
        anchors.fill: parent
        z: 1
        visible: pane.showAcknowledgments
        // A veil over the window that takes its clicks while the sheet shows.
        color: Colors.windowBackground
        opacity: 0.7
        TapHandler {}
    }
    Loader {
        parent: pane.sheetHost
        z: 2  // over the veil, whichever was given the window first
        active: pane.showAcknowledgments
        // What lies beneath is hidden from assistive software too while the sheet shows.
        readonly property bool coversWindow: active
        // Once the sheet stands in the window.
        onLoaded: item.takeFocus()
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        sourceComponent: AcknowledgmentsSheet {
            objectName: "acknowledgmentsSheet"
            width: Math.min(660, pane.sheetHost.width - 24)
            availableHeight: pane.sheetHost.height - 24
            acknowledgments: pane.acknowledgments
            onDismissed: {
                pane.showAcknowledgments = false
                acknowledgmentsLink.forceActiveFocus(Qt.OtherFocusReason)
            }
        }
    }
}
