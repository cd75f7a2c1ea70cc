import QtQuick
import Parlavent

// The badge beside a followed text field: the app's mark, the paragraph's language when it
// differs from the user's, and the state: the number of issues in a capsule, pulsing dots while
// a check runs, or the sign-in dot. A withdrawn badge is faint, dashed and does nothing. While
// the pointer is over it, its grip's dots slide in on the left; while dragged, it lifts.
Item {
    id: badgeView
    // The InlineBadgeModel and its OverlayGrip (none: no grip); the OverlayToolTip that shows
    // the prediction note (none: no tooltip).
    property QtObject badge
    property QtObject grip
    property QtObject tips
    readonly property bool withdrawn: badge !== null && badge.stateKind === 3
    readonly property bool hovered: hover.hovered
    readonly property real strip: grip !== null && grip.hasRoom ? 12 : 0
    readonly property real liftPadding: grip !== null && grip.hasLiftRoom ? 6 : 0

    implicitWidth: liftPadding * 2 + strip + body.implicitWidth
    implicitHeight: liftPadding * 2 + body.implicitHeight
    opacity: withdrawn ? 0.32 : 1

    Accessible.role: Accessible.Button
    Accessible.name: badge ? badge.accessibilityText : ""
    Accessible.onPressAction: if (!withdrawn) badge.click()

    Item {
        id: lifted
        x: badgeView.liftPadding
        y: badgeView.liftPadding
        width: badgeView.strip + body.implicitWidth
        height: body.implicitHeight
        scale: badgeView.grip !== null && badgeView.grip.isLifted ? 1.04 : 1
        Behavior on scale {
            enabled: !Motion.drawsStill
            NumberAnimation {
                duration: 150
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Motion.arrivalCurve
            }
        }

        // Behind the strip only while the grip shows.
        Item {
            id: backdrop
            x: badgeView.grip !== null && badgeView.grip.isShown ? 0 : badgeView.strip
            width: parent.width - x
            height: parent.height

            Rectangle {
                id: fill
                anchors.fill: parent
                radius: 7
                color: badgeView.withdrawn ? "transparent" : Colors.panelBackground
                border.width: badgeView.withdrawn ? 0 : 1
                border.color: Colors.overlayBorder
            }
            // The withdrawn border: dashed, 3 on and 2 off.
            Canvas {
                id: dashes
                objectName: "badgeDashes"
                anchors.fill: parent
                visible: badgeView.withdrawn
                property color stroke: Colors.overlayBorder
                onStrokeChanged: requestPaint()
                onPaint: {
                    const context = getContext("2d")
                    context.reset()
                    context.strokeStyle = stroke
                    context.lineWidth = 1
                    context.setLineDash([3, 2])
                    context.beginPath()
                    context.roundedRect(0.5, 0.5, width - 1, height - 1, 7, 7)
                    context.stroke()
                }
            }
            Rectangle {
                objectName: "badgeHoverWash"
                anchors.fill: parent
                radius: 7
                color: Colors.hoverWash
                visible: hover.hovered && !badgeView.withdrawn
            }
        }

        GripDots {
            objectName: "badgeGrip"
            grip: badgeView.grip
            strip: badgeView.strip
        }

        Item {
            id: body
            x: badgeView.strip
            implicitWidth: content.implicitWidth + 18
            implicitHeight: content.implicitHeight + 12
            width: implicitWidth
            height: implicitHeight

            Row {
                id: content
                x: 9
                y: 6
                spacing: 5

                SymbolIcon {
                    objectName: "badgeMark"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "parlavent.mark"
                    size: 13
                    color: Colors.overlayText
                }
                FadeIn {
                    objectName: "badgeLanguage"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: badgeView.badge !== null && badgeView.badge.languageTag.length > 0 && !badgeView.withdrawn
                    Rectangle {
                        implicitWidth: tag.implicitWidth + 8
                        width: implicitWidth
                        height: 15
                        radius: 4
                        color: "transparent"
                        border.width: 1
                        border.color: Colors.overlayBorder
                        Text {
                            id: tag
                            objectName: "badgeLanguageText"
                            anchors.centerIn: parent
                            text: badgeView.badge ? badgeView.badge.languageTag : ""
                            font: Typography.monospacedFont(9.5, Font.DemiBold)
                            color: badgeView.badge && badgeView.badge.languageSkipped ? Colors.textTertiary : Colors.overlayText
                        }
                    }
                }
                FadeIn {
                    objectName: "badgeCount"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: badgeView.badge !== null && badgeView.badge.stateKind === 0
                    Rectangle {
                        width: Math.max(count.implicitWidth + 12, height)
                        height: 16
                        radius: 8
                        color: Colors.issueInk
                        Text {
                            id: count
                            objectName: "badgeCountText"
                            anchors.centerIn: parent
                            text: badgeView.badge ? Number(badgeView.badge.count).toLocaleString(Qt.locale(), "f", 0) : ""
                            font: Typography.tabularDigitsFont(11, Font.Bold)
                            color: Colors.badgeCountText
                        }
                    }
                }
                Text {
                    id: dots
                    objectName: "badgeChecking"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: badgeView.badge !== null && badgeView.badge.stateKind === 2
                    text: "\u00b7\u00b7\u00b7"
                    font: Typography.font(11)
                    color: Colors.textSecondary
                    SequentialAnimation on opacity {
                        running: dots.visible && dots.OnScreen.shown && !Motion.drawsStill
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 0.35; duration: 800; easing.type: Easing.InOutQuad }
                        NumberAnimation { from: 0.35; to: 1; duration: 800; easing.type: Easing.InOutQuad }
                    }
                }
                Rectangle {
                    objectName: "badgeSignInDot"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: badgeView.badge !== null && badgeView.badge.stateKind === 1 && badgeView.badge.signInDot
                    width: 7
                    height: 7
                    radius: 3.5
                    color: Colors.warning
                }
            }
        }
    }

    HoverHandler {
        id: hover
        onHoveredChanged: {
            if (badgeView.grip !== null)
                badgeView.grip.hover(hovered && !badgeView.withdrawn)
            if (!hovered && badgeView.tips !== null)
                badgeView.tips.hide()
        }
    }
    // The prediction note, after the pointer rests on the badge a moment.
    Timer {
        interval: 700
        running: hover.hovered && badgeView.tips !== null && badgeView.badge !== null
                 && badgeView.badge.predictionQuiet.length > 0
        onTriggered: badgeView.tips.show(lifted, badgeView.badge.predictionQuiet)
    }
    TapHandler {
        id: tap
        acceptedButtons: Qt.LeftButton
        // A Control-click asks for the menu, whatever the badge shows.
        onTapped: {
            if (badgeView.withdrawn)
                return
            if (tap.point.modifiers & Qt.ControlModifier)
                badgeView.badge.showMenu()
            else
                badgeView.badge.click()
        }
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: if (!badgeView.withdrawn) badgeView.badge.showMenu()
    }
}
