import QtQuick
import QtQuick.Controls
import Parlavent

// The accessibility guide's card: one short instruction per step, the mascot, a close button and
// link buttons. `guide` is the AccessibilityGuide; the card follows its step and width, and a new
// step fades its content in afresh.
Item {
    id: card
    property var guide

    implicitWidth: guide ? guide.width : 300
    implicitHeight: stepContent.implicitHeight + 24
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Parlavent guide")

    CardBackground {
        radius: 12
        fill: Colors.panelBackground
        borderColor: Colors.panelSeparator
    }

    Loader {
        id: stepContent
        objectName: "guideStepContent"
        x: 14
        y: 12
        width: card.width - 28
        // A fresh item per step: the content fades in again.
        property string shownStep: card.guide ? card.guide.stepName : ""
        function reload() {
            sourceComponent = null
            sourceComponent = shownStep === "opening" ? openingStep : instructionStep
        }
        onShownStepChanged: reload()
        Component.onCompleted: reload()
    }

    Component {
        id: openingStep
        FadeIn {
            width: stepContent.width
            implicitHeight: 22
            Row {
                width: parent.width
                spacing: 9
                BusyIndicator {
                    objectName: "guideProgress"
                    running: true
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "guideOpeningText"
                    text: card.guide ? card.guide.lines[0] : ""
                    font: Typography.font(13)
                    color: Colors.textPrimary
                    width: parent.width - 16 - closeOpening.width - 18
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                }
                CloseButton {
                    id: closeOpening
                    objectName: "guideClose"
                    tint: Colors.textTertiary
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: card.guide.close()
                }
            }
        }
    }

    Component {
        id: instructionStep
        FadeIn {
            width: stepContent.width
            implicitHeight: column.implicitHeight
            Column {
                id: column
                width: parent.width
                spacing: 6
                Row {
                    width: parent.width
                    spacing: 9
                    AnimatedMark {
                        objectName: "guideMascot"
                        mood: card.guide ? card.guide.mood : "look"
                        size: 28
                        badgeRing: Colors.panelBackground
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Canvas {
                        // The small arrow that points up at what to turn on, bobbing.
                        id: guideArrow
                        objectName: "guideArrow"
                        visible: card.guide ? card.guide.showsArrow : false
                        width: visible ? 14 : 0
                        height: 15
                        anchors.verticalCenter: parent.verticalCenter
                        property color fill: Colors.teal
                        onFillChanged: requestPaint()
                        onPaint: {
                            const context = getContext("2d")
                            context.reset()
                            context.fillStyle = fill
                            context.beginPath()
                            const points = [[7, 1], [13, 7.5], [9.4, 7.5], [9.4, 14], [4.6, 14], [4.6, 7.5], [1, 7.5]]
                            context.moveTo(points[0][0], points[0][1])
                            for (let i = 1; i < points.length; ++i)
                                context.lineTo(points[i][0], points[i][1])
                            context.closePath()
                            context.fill()
                        }
                        transform: Translate {
                            // Only while it shows: a running animation redraws the card every frame.
                            SequentialAnimation on y {
                                running: guideArrow.visible && guideArrow.OnScreen.shown && !Motion.drawsStill
                                loops: Animation.Infinite
                                NumberAnimation { from: 0; to: -3; duration: 600; easing.type: Easing.InOutQuad }
                                NumberAnimation { from: -3; to: 0; duration: 600; easing.type: Easing.InOutQuad }
                            }
                        }
                    }
                    Text {
                        objectName: "guideTitle"
                        text: card.guide ? card.guide.title : ""
                        font: Typography.font(14, Font.Bold)
                        color: Colors.textPrimary
                        wrapMode: Text.WordWrap
                        width: parent.width - 28 - (card.guide && card.guide.showsArrow ? 14 + 9 : 0) - closeStep.width - 27
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    CloseButton {
                        id: closeStep
                        objectName: "guideClose"
                        tint: Colors.textTertiary
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: card.guide.close()
                    }
                }
                Column {
                    x: 37
                    width: parent.width - 37
                    spacing: 2
                    Repeater {
                        model: card.guide ? card.guide.lines : []
                        Text {
                            objectName: "guideLine"
                            width: parent.width
                            text: modelData
                            textFormat: Text.MarkdownText
                            wrapMode: Text.WordWrap
                            font: Typography.font(12)
                            color: Colors.textSecondary
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 17.4
                        }
                    }
                    Rectangle {
                        visible: card.guide ? card.guide.command.length > 0 : false
                        width: parent.width
                        height: visible ? command.implicitHeight + 12 : 0
                        radius: 6
                        color: Colors.sectionFill
                        border.color: Colors.controlBorder
                        TextEdit {
                            id: command
                            objectName: "guideCommand"
                            x: 8
                            y: 6
                            width: parent.width - 16
                            text: card.guide ? card.guide.command : ""
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.WrapAnywhere
                            font.family: "monospace"
                            font.pointSize: Typography.font(11).pointSize
                            color: Colors.textPrimary
                        }
                    }
                    Row {
                        visible: card.guide ? card.guide.buttons.length > 0 : false
                        topPadding: 8
                        spacing: 14
                        Repeater {
                            model: card.guide ? card.guide.buttons : []
                            SettingsLink {
                                objectName: "guideButton"
                                text: modelData
                                size: 11.5
                                onClicked: card.guide.press(index)
                            }
                        }
                    }
                }
            }
        }
    }
}
