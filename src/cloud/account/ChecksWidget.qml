import QtQuick
import Parlavent

// The credits card at the foot of the Settings sidebar: the plan, today's credits as a line and
// a meter, and when they come back; signed out, a sign-in prompt with "Sign In…". Draws nothing
// (and takes no space) unless the hosted service is the selected source. The whole card is one
// accessibility element; its button stays reachable inside it.
Item {
    id: widget
    // A ChecksWidgetCard.
    property QtObject card
    readonly property bool signedOut: card !== null && card.isSignedOut
    readonly property bool readingPlan: card !== null && card.isReadingPlan

    visible: card !== null && card.shown
    implicitWidth: 220
    implicitHeight: visible ? body.implicitHeight : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: card ? card.accessibilityText : ""

    // Rebuilt (and faded in again) when the sign-in state or the plan read changes; new texts
    // alone update in place.
    Loader {
        id: body
        objectName: "checksWidgetBody"
        width: parent.width
        active: widget.visible
        property string identity: widget.signedOut + "/" + widget.readingPlan
        onIdentityChanged: if (active) { active = false; active = true }
        sourceComponent: FadeIn {
            width: body.width
            implicitHeight: cardFrame.implicitHeight
            Item {
                id: cardFrame
                width: parent.width
                implicitHeight: column.implicitHeight + 26

                // Its own file: Qt Quick Shapes loads when a card shows, not with the sidebar.
                Loader {
                    anchors.fill: parent
                    source: Qt.resolvedUrl("ChecksWidgetBackground.qml")
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "transparent"
                    border.width: 1
                    border.color: Colors.tealWashBorder
                    antialiasing: true
                }

                Column {
                    id: column
                    x: 15
                    y: 13
                    width: parent.width - 30
                    spacing: 0

                    Item {
                        width: parent.width
                        height: Math.max(productLabel.implicitHeight, planSkeleton.implicitHeight) + 10
                        Text {
                            id: productLabel
                            objectName: "checksWidgetProduct"
                            text: "Parlavent"
                            font: {
                                const f = Typography.monospacedFont(9)
                                f.letterSpacing = 1.08
                                f.capitalization = Font.AllUppercase
                                return f
                            }
                            color: Colors.teal
                        }
                        Skeleton {
                            id: planSkeleton
                            anchors.right: parent.right
                            anchors.verticalCenter: productLabel.verticalCenter
                            active: widget.readingPlan
                            Pill {
                                objectName: "checksWidgetPlan"
                                text: widget.card ? widget.card.title.toUpperCase() : ""
                                size: 9
                                weight: Font.Normal
                                foreground: Colors.textSecondary
                                fill: Qt.rgba(Colors.textSecondary.r, Colors.textSecondary.g, Colors.textSecondary.b, 0.12)
                                radius: 4
                            }
                        }
                    }

                    // Signed out: the avatar and the sign-in prompt, then "Sign In…".
                    Column {
                        visible: widget.signedOut
                        width: parent.width
                        spacing: 10
                        Row {
                            width: parent.width
                            spacing: 11
                            Rectangle {
                                width: 40
                                height: 40
                                radius: 20
                                color: Colors.controlFill
                                border.width: 1
                                border.color: Colors.controlBorder
                                Accessible.ignored: true
                                SymbolIcon {
                                    anchors.centerIn: parent
                                    name: "person"
                                    size: 15
                                    color: Colors.textSecondary
                                }
                            }
                            Text {
                                objectName: "checksWidgetHeadline"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 51
                                text: widget.card ? widget.card.headline : ""
                                font: Typography.font(12.5, Font.DemiBold)
                                color: Colors.textPrimary
                                wrapMode: Text.WordWrap
                                lineHeightMode: Text.FixedHeight
                                lineHeight: Typography.lineHeight(1.35, 12.5)
                            }
                        }
                        Text {
                            objectName: "checksWidgetDetail"
                            width: parent.width
                            text: widget.card ? widget.card.detail : ""
                            font: Typography.font(11)
                            color: Colors.textSecondary
                            wrapMode: Text.WordWrap
                            lineHeightMode: Text.FixedHeight
                            lineHeight: Typography.lineHeight(1.4, 11)
                        }
                        BrandPillButton {
                            objectName: "checksWidgetSignIn"
                            width: parent.width
                            title: qsTr("Sign In…")
                            minimumHeight: 28
                            fontSize: 12
                            enabled: widget.card !== null && !widget.card.isStartingSignIn
                            Accessible.description: widget.card ? widget.card.signInHint : ""
                            onActivated: widget.card.signIn()
                        }
                    }

                    // Signed in: the allowance, the meter and the reset line.
                    Column {
                        visible: !widget.signedOut
                        width: parent.width
                        spacing: 0
                        Skeleton {
                            active: widget.readingPlan
                            Text {
                                objectName: "checksWidgetAllowance"
                                text: widget.card ? widget.card.headline : ""
                                font: Typography.monospacedFont(12.5, Font.DemiBold)
                                color: Colors.textPrimary
                            }
                        }
                        Item { width: 1; height: 7 }
                        Skeleton {
                            width: parent.width
                            active: widget.readingPlan
                            CreditsMeter {
                                objectName: "checksWidgetMeter"
                                width: parent.width
                                share: widget.card ? widget.card.share : undefined
                            }
                        }
                        Item { width: 1; height: 6 }
                        Skeleton {
                            active: widget.readingPlan
                            Text {
                                objectName: "checksWidgetReset"
                                text: widget.card ? widget.card.detail : ""
                                font: Typography.font(11)
                                color: Colors.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }
}
