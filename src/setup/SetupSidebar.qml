import QtQuick
import QtQuick.Layouts
import Parlavent

// The Setup window's leading column: the mascot in the mood of the setup state, the three steps
// the user can jump between, and a footer line at the bottom.
Rectangle {
    id: sidebar
    required property QtObject model
    readonly property var steps: [
        { step: "demos", label: qsTr("See what it does") },
        { step: "signIn", label: qsTr("Sign in") },
        { step: "accessibility", label: qsTr("Accessibility") }
    ]

    implicitWidth: 220
    width: 220
    color: Colors.sidebarBackground

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 14
        anchors.bottomMargin: 19
        spacing: 0

        AnimatedMark {
            objectName: "setupSidebarMark"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 43
            Layout.bottomMargin: 30
            size: 96
            mood: sidebar.model.sidebarMood
            nodCount: sidebar.model.sidebarNodCount
            badgeRing: Colors.panelBackground
        }
        Column {
            Layout.fillWidth: true
            spacing: 2
            Repeater {
                model: sidebar.steps
                delegate: TapButton {
                    id: row
                    required property var modelData
                    readonly property bool here: sidebar.model.sidebarStep === modelData.step
                    readonly property bool done: sidebar.model.doneSteps.indexOf(modelData.step) >= 0
                    objectName: "setupStep." + modelData.step
                    width: parent.width
                    height: rowContent.implicitHeight + 14
                    ringRadius: 7
                    Accessible.name: modelData.label
                    Accessible.description: row.done ? qsTr("Done") : row.here ? qsTr("Current step") : qsTr("Not done")
                    onActivated: sidebar.model.stepName = row.modelData.step

                    Rectangle {
                        objectName: "setupStepBackground"
                        anchors.fill: parent
                        radius: 7
                        color: Colors.sidebarSelection
                        visible: row.here
                    }
                    Row {
                        id: rowContent
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        StepMarker {
                            objectName: "setupStepMarker"
                            anchors.verticalCenter: parent.verticalCenter
                            done: row.done
                            here: row.here
                        }
                        Text {
                            objectName: "setupStepLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.label
                            font: Typography.font(12.5, row.here ? Font.DemiBold : Font.Normal)
                            color: row.here ? Colors.textPrimary : row.done ? Colors.textSecondary : Colors.textTertiary
                            textFormat: Text.PlainText
                        }
                    }
                    HoverWash {
                        cornerRadius: 7
                        active: !row.here
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
        Text {
            objectName: "setupSidebarFooter"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            text: qsTr("Close any time. The system tray keeps your place.")
            font: Typography.font(11)
            color: Colors.textTertiary
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            lineHeightMode: Text.FixedHeight
            lineHeight: Typography.lineHeight(15.95 / 11, 11)
            topPadding: Typography.linePadding(15.95 / 11, 11)
            bottomPadding: topPadding
        }
    }
    Rectangle {
        objectName: "setupSidebarEdge"
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Colors.separator
    }
}
