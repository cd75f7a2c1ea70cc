import QtQuick
import QtQuick.Controls
import Parlavent

// The rewrite and translate card over another app: the header (busy mark, "Rewrite" or the
// translation's direction chips, the status line, the profile menu, close), then the update card,
// the sign-in card, or the selected text and the options as they stream in, with placeholders for
// those still expected, the empty line or the failure box with its one offer. `card` is the
// card's RewriteCardViewModel. Keys reach the card through the card key tap, not this view: its
// Tab rings the control it reached (`card.reachedControl`), and Return presses it, through
// `pressRequested` for the controls this view holds.
Item {
    id: view
    objectName: "inlineRewriteCardView"
    required property QtObject card
    property bool selectedOpen: false
    readonly property string face: card.face
    readonly property string reached: card.reachedControl

    Connections {
        target: view.card
        function onPressRequested(control) {
            if (control === "from")
                directionFrom.press()
            else if (control === "into")
                directionInto.press()
            else if (control === "profile")
                profileSwitch.open()
            else if (control === "expand")
                view.selectedOpen = !view.selectedOpen
        }
    }

    implicitWidth: 556
    implicitHeight: column.implicitHeight + 2

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        border.width: 1
        border.color: Colors.separator
    }

    Column {
        id: column
        x: 1
        y: 1
        width: 554

        // ---- Header ----
        Item {
            id: header
            width: parent.width
            height: headerRow.implicitHeight + 14
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Colors.tealWash }
                    GradientStop { position: 1; color: Qt.rgba(Colors.tealWash.r, Colors.tealWash.g, Colors.tealWash.b, 0) }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Colors.separator
            }
            DelayedBusy {
                id: busyMark
                busy: view.card.busy
                failed: view.card.failed
            }
            Row {
                id: headerRow
                x: 12
                y: 7
                spacing: 8
                AnimatedMark {
                    objectName: "rewriteMark"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    size: 22
                    mood: busyMark.shown ? "think" : view.card.failed ? "concern" : "idle"
                    Accessible.ignored: true
                }
                Text {
                    objectName: "rewriteTitle"
                    visible: !view.card.isTranslate
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Rewrite")
                    font: Typography.font(12.5, Font.DemiBold)
                    color: Colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    ToolTip.text: KeyNames.keyHelp(qsTr("Previous or next"), "\u2191 \u2193")
                    ToolTip.visible: titleHover.hovered
                    ToolTip.delay: 700
                    HoverHandler {
                        id: titleHover
                    }
                }
                // The translate card's direction: From → Into.
                Row {
                    objectName: "rewriteDirection"
                    visible: view.card.isTranslate
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    enabled: view.card.directionTakesClicks
                    InlineTranslateChip {
                        id: directionFrom
                        objectName: "directionFrom"
                        reached: view.reached === "from"
                        value: view.card.fromName
                        pending: view.card.fromPending
                        accessibleName: view.card.fromAccessibleName
                        onOpen: anchor => view.card.openFromMenu(anchor)
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.right"
                        size: 9
                        weight: Font.DemiBold
                        color: Colors.textTertiary
                        Accessible.ignored: true
                    }
                    InlineTranslateChip {
                        id: directionInto
                        objectName: "directionInto"
                        reached: view.reached === "into"
                        value: view.card.intoName
                        pending: view.card.intoPending
                        accessibleName: view.card.intoAccessibleName
                        onOpen: anchor => view.card.openIntoMenu(anchor)
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: headerRow.verticalCenter
                spacing: 8
                Text {
                    objectName: "rewriteStatus"
                    visible: view.card.busy && view.face === "main"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 260)
                    elide: Text.ElideRight
                    text: view.card.statusText
                    font: Typography.font(11)
                    color: Colors.textTertiary
                    Accessible.ignored: true
                }
                ProfileSwitch {
                    id: profileSwitch
                    objectName: "rewriteProfileSwitch"
                    visible: view.face === "main"
                    enabled: !view.card.busy
                    anchors.verticalCenter: parent.verticalCenter
                    review: view.card
                    name: view.card.profileName
                    menuTitle: view.card.isTranslate ? qsTr("Translate again with") : qsTr("Rewrite again with")
                    FocusRing {
                        cornerRadius: 5
                        shown: view.reached === "profile"
                    }
                }
                CloseButton {
                    objectName: "rewriteClose"
                    anchors.verticalCenter: parent.verticalCenter
                    key: KeyNames.escape
                    onClicked: view.card.close()
                    FocusRing {
                        cornerRadius: 5
                        shown: view.reached === "close"
                    }
                }
            }
        }

        // ---- Update or sign-in in place of the content ----
        UpdateCard {
            objectName: "rewriteUpdateCard"
            visible: view.face === "update"
            width: parent.width
            message: view.card.updateMessage
            ring: Colors.panelBackground
            updateReached: view.reached === "update"
            onUpdate: view.card.update()
        }
        SignInCard {
            objectName: "rewriteSignInCard"
            visible: view.face === "signIn"
            width: parent.width
            ended: view.card.signInEnded
            ownKey: view.card.signInOwnKey
            reachedAction: view.reached === "signIn" || view.reached === "notNow" ? view.reached : ""
            onSignIn: view.card.signIn()
            onNotNow: view.card.close()
            onVisibleChanged: if (visible) view.card.announceSignIn()
            Component.onCompleted: if (visible) view.card.announceSignIn()
        }

        // ---- The selected text ----
        Item {
            visible: view.face === "main"
            width: parent.width
            height: well.height + 9
            Rectangle {
                id: well
                x: 9
                y: 9
                width: parent.width - 18
                height: wellRow.implicitHeight
                radius: 8
                color: Colors.panelFieldFill
                border.width: 1
                border.color: Colors.panelFieldBorder
                Row {
                    id: wellRow
                    width: parent.width
                    Item {
                        id: selectedLine
                        objectName: "rewrite.selected"
                        width: wellRow.width - speak.width - 5
                        implicitHeight: selectedColumn.implicitHeight + 12
                        height: implicitHeight
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Selected: %1").arg(view.card.selectedText)
                        Accessible.description: view.selectedOpen ? qsTr("Open") : qsTr("Folded")
                        Accessible.onPressAction: view.selectedOpen = !view.selectedOpen
                        Column {
                            id: selectedColumn
                            x: 10
                            y: 6
                            width: parent.width - 14
                            spacing: 3
                            Item {
                                width: parent.width
                                height: caption.implicitHeight
                                Text {
                                    id: caption
                                    text: qsTr("Selected").toUpperCase()
                                    font.family: Typography.monospacedFont(8.5).family
                                    font.pixelSize: Typography.monospacedFont(8.5).pixelSize
                                    font.letterSpacing: 0.85
                                    color: Colors.teal
                                }
                                SymbolIcon {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: caption.verticalCenter
                                    name: "chevron.down"
                                    size: 8
                                    weight: Font.Bold
                                    color: Colors.textTertiary
                                    rotation: view.selectedOpen ? 180 : 0
                                }
                            }
                            Text {
                                objectName: "rewriteSelectedText"
                                width: parent.width
                                text: view.card.selectedText
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: view.selectedOpen ? 6 : 1
                                elide: Text.ElideRight
                                font: Typography.font(12)
                                color: Colors.textSecondary
                            }
                        }
                        HoverWash {
                            cornerRadius: 8
                        }
                        TapHandler {
                            onTapped: view.selectedOpen = !view.selectedOpen
                        }
                        FocusRing {
                            anchors.margins: 0
                            cornerRadius: 8
                            shown: view.reached === "expand"
                        }
                    }
                    SpeakButton {
                        id: speak
                        objectName: "rewriteSelectedSpeak"
                        y: 3
                        isSpeaking: view.card.selectedSpeaking
                        label: qsTr("Read the selected text aloud")
                        missing: view.card.selectedMissingVoice
                        onAction: view.card.speakSelected()
                        FocusRing {
                            cornerRadius: 5
                            shown: view.reached === "speakSelected"
                        }
                    }
                }
            }
        }

        // ---- The content: options, the empty line or the failure box ----
        Loader {
            id: content
            objectName: "rewriteContent"
            visible: view.face === "main"
            active: visible
            width: parent.width
            height: item ? item.implicitHeight + 18 : 0
            // A new phase group is a new view: its fade-ins run again.
            sourceComponent: view.card.phaseGroup === 0 ? optionsList : view.card.phaseGroup === 1 ? emptyLine : failureBox
        }
    }

    Component {
        id: optionsList
        Item {
            implicitHeight: listColumn.implicitHeight
            Column {
                id: listColumn
                objectName: "rewriteOptions"
                x: 9
                y: 9
                width: 536
                spacing: 6
                Repeater {
                    model: view.card.rows
                    Loader {
                        required property var modelData
                        width: listColumn.width
                        sourceComponent: modelData.kind === "option" ? optionRow : placeholderRow
                        Component {
                            id: optionRow
                            FadeIn {
                                shown: true
                                implicitHeight: row.implicitHeight
                                width: listColumn.width
                                InlineRewriteOption {
                                    id: row
                                    width: listColumn.width
                                    row: modelData
                                    card: view.card
                                }
                            }
                        }
                        Component {
                            id: placeholderRow
                            InlineRewriteOptionPlaceholder {
                                objectName: "rewrite.placeholder." + modelData.index
                                width: listColumn.width
                                text: modelData.text
                                isFocused: modelData.focused
                                opacity: view.card.busy ? 1 : 0
                                Behavior on opacity {
                                    enabled: !Motion.drawsStill
                                    SequentialAnimation {
                                        PauseAnimation {
                                            duration: modelData.fadeDelay
                                        }
                                        NumberAnimation {
                                            duration: 160
                                            easing.type: Easing.BezierSpline
                                            easing.bezierCurve: [0.4, 0, 1, 1, 1, 1]
                                        }
                                    }
                                }
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.accessibleLabel
                                Accessible.ignored: !modelData.exposed
                            }
                        }
                    }
                }
                BrokeOffRow {
                    objectName: "rewriteBrokeOff"
                    visible: view.card.brokeOff
                    width: listColumn.width
                    brokeOffTitle: view.card.isTranslate ? qsTr("Couldn\u2019t finish this translation")
                                                         : qsTr("Couldn\u2019t finish this check")
                    retryReached: view.reached === "retry"
                    onTryAgain: view.card.retry()
                }
            }
        }
    }

    Component {
        id: emptyLine
        FadeIn {
            shown: true
            implicitHeight: emptyText.implicitHeight + 16 + 18
            Text {
                id: emptyText
                objectName: "rewriteEmpty"
                x: 13
                y: 17
                width: 528
                text: qsTr("No other way to write it came back.")
                wrapMode: Text.Wrap
                font: Typography.font(12)
                color: Colors.textSecondary
            }
        }
    }

    Component {
        id: failureBox
        FadeIn {
            shown: true
            implicitHeight: box.height + 18
            Rectangle {
                id: box
                objectName: "rewriteFailure"
                x: 9
                y: 9
                width: 536
                height: failureColumn.implicitHeight + 22
                radius: 8
                color: Colors.sectionFill
                border.width: 1
                border.color: Colors.separator
                Column {
                    id: failureColumn
                    x: 13
                    y: 11
                    width: parent.width - 26
                    spacing: 3
                    Text {
                        objectName: "rewriteFailureTitle"
                        width: parent.width
                        text: view.card.failureTitle
                        wrapMode: Text.Wrap
                        font: Typography.font(12.5)
                        color: Colors.textPrimary
                    }
                    Text {
                        objectName: "rewriteFailureDetail"
                        visible: text.length > 0
                        width: parent.width
                        text: view.card.failureDetail
                        wrapMode: Text.Wrap
                        font: Typography.font(11.5)
                        color: Colors.textSecondary
                    }
                    Item {
                        visible: view.card.offer.length > 0
                        width: parent.width
                        height: offerButton.implicitHeight + 6
                        ReviewButtonStyle {
                            id: offerButton
                            objectName: "rewriteOffer"
                            y: 6
                            size: "draft"
                            isProminent: view.card.offer === "upgrade"
                            text: view.card.offer === "upgrade" ? qsTr("Upgrade to Velto \u2197")
                                  : view.card.offer === "contact" ? qsTr("Need more? Contact us") : qsTr("Try again")
                            Accessible.description: view.card.offer === "upgrade"
                                                    ? qsTr("Opens the upgrade page in your browser.")
                                                    : view.card.offer === "contact"
                                                      ? qsTr("Writes an email to Parlavent support in your mail app.") : ""
                            onClicked: view.card.runOffer()
                            FocusRing {
                                shown: view.reached === "offer"
                            }
                        }
                    }
                }
            }
        }
    }
}
