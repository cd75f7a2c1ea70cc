import QtQuick
import QtQuick.Layouts
import Parlavent

// The done step, over the whole window: setup is complete, the check shortcut as keycaps, where
// the app lives on the desktop, start at login, and the two ways out. "Done" and "Try It in Write"
// hand over the mascot's frame, from which it flies to the tray as the window closes.
FocusScope {
    id: page
    required property QtObject model
    readonly property var done: model.donePage
    // The mascot's frame in the window, for the flight home.
    signal finished(rect markFrame)

    implicitWidth: 720
    implicitHeight: 480
    focus: true
    Component.onCompleted: done.appear()
    Component.onDestruction: done.disappear()
    Keys.onReturnPressed: page.finish()
    Keys.onEnterPressed: page.finish()

    function markFrame() {
        return mark.width > 0 ? mark.mapToItem(null, 0, 0, mark.width, mark.height) : Qt.rect(0, 0, 0, 0)
    }
    function finish() {
        finished(markFrame())
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 41
        anchors.bottomMargin: 23
        spacing: 0

        AnimatedMark {
            id: mark
            objectName: "doneMark"
            Layout.alignment: Qt.AlignHCenter
            size: 112
            mood: "highFive"
            badgeRing: Colors.panelBackground
        }
        Text {
            objectName: "setup.done"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 22
            text: page.done.title
            font: {
                const f = Typography.font(22, Font.Bold)
                f.letterSpacing = -0.22
                return f
            }
            color: Colors.textPrimary
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            Layout.maximumWidth: 400
            Layout.preferredWidth: Math.min(implicitWidth, 400)
            topPadding: Typography.linePadding(1.5, 13)
            bottomPadding: topPadding
            objectName: "setup.doneBody"
            text: page.done.body
            font: Typography.font(13)
            color: Colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: Typography.lineHeight(1.5, 13)
            textFormat: Text.PlainText
        }
        // Signed out: the way to the sign-in step.
        ReviewButtonStyle {
            objectName: "setup.doneSignIn"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            visible: !page.done.signedIn
            text: qsTr("Sign In…")
            size: "setup"
            isProminent: true
            onClicked: page.model.stepName = "signIn"
        }
        Row {
            objectName: "doneKeycaps"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            spacing: 5
            Accessible.role: Accessible.StaticText
            Accessible.name: page.done.shortcutLabel
            Repeater {
                model: page.done.keycaps
                Keycap {
                    required property string modelData
                    label: modelData
                    size: 12
                    font: Typography.font(12)
                    foreground: Colors.textPrimary
                }
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            text: qsTr("Nothing selected? The same keys open a new draft.")
            font: Typography.font(11.5)
            color: Colors.textTertiary
            textFormat: Text.PlainText
        }
        Item {
            objectName: "doneTrayNote"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 18
            implicitWidth: trayRow.implicitWidth + 26
            implicitHeight: trayRow.implicitHeight + 16
            CardBackground {
                radius: 8
                fill: Colors.tealWash
                borderColor: Colors.tealWashBorder
            }
            Row {
                id: trayRow
                anchors.centerIn: parent
                spacing: 8
                Image {
                    width: 14
                    height: 14
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(28, 28)
                    source: "qrc:/icons/tray-mark.svg"
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Parlavent lives in your system tray, up there.")
                    font: Typography.font(12)
                    color: Colors.tealWashText
                    textFormat: Text.PlainText
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.up.right"
                    size: 9
                    weight: Font.DemiBold
                    color: Colors.tealWashText
                }
            }
        }
        Item { Layout.fillHeight: true }
        Item {
            objectName: "doneFooter"
            Layout.fillWidth: true
            implicitHeight: footerRow.implicitHeight + 12
            Rectangle {
                width: parent.width
                height: 1
                color: Colors.separator
            }
            RowLayout {
                id: footerRow
                y: 12
                x: 31
                width: parent.width - 62
                spacing: 10
                SettingsSwitch {
                    id: launchSwitch
                    objectName: "doneLaunchSwitch"
                    label: qsTr("Run on startup")
                    checked: page.done.launchEnabled
                    Accessible.description: page.done.launchDetail
                    onToggled: on => page.done.setLaunchEnabled(on)
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 1
                    Accessible.ignored: true
                    Text {
                        text: qsTr("Run on startup")
                        font: Typography.font(12, Font.DemiBold)
                        color: Colors.textPrimary
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "doneLaunchDetail"
                        width: parent.width
                        text: page.done.launchDetail
                        font: Typography.font(11)
                        color: Colors.textTertiary
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
                ReviewButtonStyle {
                    objectName: "setup.tryInWrite"
                    text: qsTr("Try It in Write")
                    size: "setup"
                    onClicked: {
                        const done = page.done  // the page goes with the window
                        page.finish()
                        done.openWriteSample()
                    }
                }
                ReviewButtonStyle {
                    objectName: "setup.finish"
                    focus: true
                    text: qsTr("Done")
                    size: "setup"
                    isProminent: true
                    onClicked: page.finish()
                }
            }
        }
    }
}
