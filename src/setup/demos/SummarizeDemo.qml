import QtQuick
import Parlavent

// Summarize: two chat lines over the message box with the badge in it. A click on the badge
// shows the summary card.
Item {
    id: root
    required property QtObject setup
    implicitHeight: field.implicitHeight

    SummarizeDemoModel {
        id: demo
        setup: root.setup
    }

    DemoField {
        id: field
        width: parent.width
        label: qsTr("#launch · Slack")
        Column {
            width: parent.width
            spacing: 3
            Repeater {
                model: demo.chatLines
                Text {
                    required property string modelData
                    text: modelData
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                    textFormat: Text.PlainText
                }
            }
            Item {
                // 4 points above the message box.
                width: 1
                height: 1
            }
            Item {
                width: parent.width
                height: box.implicitHeight + 8
                CardBackground {
                    radius: 6
                    fill: Colors.fieldBackground
                    borderColor: Colors.controlBorder
                }
                Row {
                    id: box
                    x: 8
                    y: 4
                    width: parent.width - 16
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - badge.width
                        text: demo.placeholder
                        font: Typography.font(11.5)
                        color: Colors.textTertiary
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    InlineBadgeView {
                        id: badge
                        objectName: "setup.demo.badge"
                        anchors.verticalCenter: parent.verticalCenter
                        badge: demo.badge
                        grip: demo.grip
                        Accessible.onPressAction: demo.reveal()
                        activeFocusOnTab: true
                        Keys.onPressed: (event) => {
                            if (KeyNames.pressesButton(event.key, event.modifiers)) {
                                event.accepted = true
                                demo.reveal()
                            }
                        }
                        // The whole rectangle takes the click; the badge itself never does.
                        MouseArea {
                            anchors.fill: parent
                            z: 2000
                            onClicked: demo.reveal()
                        }
                        FocusRing {
                            cornerRadius: height / 2
                        }
                    }
                }
            }
        }
    }

    DemoReveal {
        x: 100
        y: 30
        shown: demo.shown
        DemoCard {
            objectName: "setupDemoSummaryCard"
            caption: qsTr("Summary")
            text: demo.summary
        }
    }
}
