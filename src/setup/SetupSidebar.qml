import QtQuick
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

    // Placed by hand rather than by Qt Quick Layouts, whose plugin the window's first frame would
    // otherwise load for this column alone.
    Item {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 14
        anchors.bottomMargin: 19

        AnimatedMark {
            id: mark
            objectName: "setupSidebarMark"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 43
            size: 96
            mood: sidebar.model.sidebarMood
            nodCount: sidebar.model.sidebarNodCount
            badgeRing: Colors.panelBackground
        }
        Column {
            y: mark.y + mark.height + 30
            width: parent.width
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
                            // Up to the row's end: a label longer than the column (semibold while
                            // current) goes on to a second line between words.
                            width: Math.min(implicitWidth, row.width - rowContent.x - 8 - x)
                            wrapMode: Text.WordWrap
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
        Text {
            objectName: "setupSidebarFooter"
            x: 8
            width: parent.width - 16
            anchors.bottom: parent.bottom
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
