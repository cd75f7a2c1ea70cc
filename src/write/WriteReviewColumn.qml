import QtQuick
import Parlavent

// The review column beside a draft: the manual check's progress, failure, cards or clean result,
// or, while no manual check is shown, the issues Auto-check found as the user typed. `column` is
// the column's model (WriteReviewColumnModel); the card keys are decided there (the Write window
// hands it the keys of the focused card). A rule separates it from the draft.
Item {
    id: root
    property QtObject column: null
    readonly property bool autoCheck: column !== null && column.autoCheck
    readonly property string content: column ? column.content : ""

    objectName: "writeReviewColumn"
    implicitWidth: 321
    implicitHeight: 480

    // The view's own page, in the app's appearance (a widget's view is cleared to white).
    Rectangle {
        anchors.fill: parent
        color: Colors.windowBackground
    }

    Rectangle {
        width: 1
        height: parent.height
        color: Colors.separator
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 1
        spacing: 0

        Item {
            id: header
            width: parent.width
            height: Math.max(22, headerRow.implicitHeight) + 12 + 8
            Row {
                id: headerRow
                x: 14
                y: 12
                width: parent.width - 14 - 11
                spacing: 8
                Pill {
                    objectName: "asYouType"
                    visible: root.autoCheck
                    text: qsTr("As you type")
                    size: 10.5
                    weight: Font.DemiBold
                    foreground: Colors.teal
                    fill: Colors.tealHighlight
                    horizontalPadding: 8
                    verticalPadding: 2
                    radius: 5
                    anchors.verticalCenter: parent.verticalCenter
                }
                ProfileSwitch {
                    objectName: "profileSwitch"
                    visible: !root.autoCheck
                    name: root.column ? root.column.profileName : ""
                    menuTitle: qsTr("Check again with")
                    review: root.column
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            CloseButton {
                objectName: "closeReview"
                visible: !root.autoCheck
                label: qsTr("Close review")
                tint: Colors.textSecondary
                anchors.right: parent.right
                anchors.rightMargin: 11
                y: 12
                onClicked: root.column.close()
            }
        }

        Item {
            width: parent.width
            height: sourceRow.implicitHeight + 10
            Row {
                id: sourceRow
                x: 14
                width: parent.width - 14 - 15
                spacing: 7
                SymbolIcon {
                    name: "cloud"
                    size: 8.5
                    weight: Font.DemiBold
                    color: Colors.slate
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
                Skeleton {
                    active: root.column !== null && root.column.sourcePulses
                    Text {
                        objectName: "sourceText"
                        text: root.column ? root.column.sourceText : ""
                        font: Typography.tabularDigitsFont(11.5)
                        color: Colors.textSecondary
                    }
                }
            }
            Text {
                objectName: "elapsedText"
                visible: text.length > 0
                anchors.right: parent.right
                anchors.rightMargin: 15
                text: root.column ? root.column.elapsedText : ""
                font: Typography.tabularDigitsFont(11.5)
                color: Colors.textTertiary
                Accessible.name: root.column ? root.column.elapsedLabel : ""
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Colors.separator
        }

        Flickable {
            id: scroller
            width: parent.width
            height: parent.height - header.height - sourceRow.implicitHeight - 10 - 2 - footer.height
            contentHeight: stack.implicitHeight + 20
            clip: true
            interactive: root.content !== "placeholders"
            // Made at once: this view loads the style's controls anyway, and a view in a widget draws
            // no frame that a deferred bar could wait for.
            FlickableScrollBarControl {
                objectName: "columnScrollBar"
                flickable: scroller
            }

            Column {
                id: stack
                x: 10
                y: 10
                width: scroller.width - 21
                spacing: 7

                ReviewStatusView {
                    objectName: "columnStatus"
                    visible: root.content === "loading" || root.content === "empty"
                             || (root.content === "failure" && root.column.failureKind === "status")
                    width: parent.width
                    kind: root.content === "failure" ? "failure" : root.content === "empty" ? "clean" : "loading"
                    title: root.column ? root.column.statusTitle : ""
                    detail: root.column ? root.column.statusDetail : ""
                    actions: root.column && root.content === "failure" ? root.column.statusActions : []
                    onActionRun: title => root.column.runStatusAction(title)
                }

                SignInCard {
                    objectName: "signInCard"
                    visible: root.content === "failure" && root.column.failureKind === "signIn"
                    width: parent.width - 1
                    ended: root.column !== null && root.column.signInEnded
                    ownKey: root.column !== null && root.column.signInOwnKey
                    onSignIn: root.column.signIn()
                    onNotNow: root.column.close()
                }

                UpdateCard {
                    objectName: "updateCard"
                    visible: root.content === "failure" && root.column.failureKind === "update"
                    width: parent.width - 1
                    ring: Colors.windowBackground
                    onUpdate: root.column.update()
                }

                QuietReportButton {
                    objectName: "missedSomething"
                    visible: root.content === "empty" && root.column.offersMissedReport
                    title: qsTr("Missed something?")
                    onAction: root.column.reportMissed()
                }

                ReviewCardPlaceholder {
                    objectName: "placeholder"
                    visible: root.content === "placeholders"
                    width: parent.width
                    isFocused: true
                    isDraft: true
                    Accessible.name: root.column ? root.column.statusTitle : ""
                }

                Repeater {
                    model: root.content === "ready" ? root.column.cards : []
                    ReviewCard {
                        required property var modelData
                        objectName: "card." + modelData.index
                        width: stack.width
                        card: modelData
                        style: "draft"
                        isFocused: root.column.focusedCardIndex === modelData.index
                        // The marked card is the one the column's keys (and a screen reader) are on.
                        onIsFocusedChanged: if (isFocused) forceActiveFocus()
                        Component.onCompleted: if (isFocused) forceActiveFocus()
                        offersReport: true
                        canSpeak: root.column.canSpeak
                        isSpeaking: root.column.speakingText.length > 0 && root.column.speakingText === modelData.replacement
                        reporter: root.column.reporterRowID === modelData.id ? root.column.reporter : null
                        onFocusRequested: root.column.focusedCardIndex = modelData.index
                        onAccept: root.column.accept(modelData.index)
                        onSkip: root.column.skip(modelData.index)
                        onRecheck: root.column.recheck()
                        onReport: root.column.startReport(modelData.index)
                        onCancelReport: root.column.cancelReport()
                        onSpeak: root.column.speak(modelData.replacement)
                        onSignIn: root.column.signInToReport()
                        // The card's own keys come bare: with Shift or Ctrl they are no answer to it.
                        Keys.onPressed: event => {
                            event.accepted = (event.modifiers & ~Qt.KeypadModifier) === 0
                                             && root.column.handleKey(event.key, modelData.index)
                        }
                    }
                }

                ReviewNote {
                    objectName: "leftOutNote"
                    visible: root.content === "ready" && root.column.leftOutText.length > 0
                    text: root.column ? root.column.leftOutText : ""
                    systemImage: "textformat.abc"
                }

                Rectangle {
                    objectName: "missedReport"
                    visible: root.content === "report"
                    width: parent.width
                    height: visible ? reportContent.implicitHeight + 26 : 0
                    radius: 8
                    color: Colors.panelInsetFill
                    border.width: 1
                    border.color: Colors.accent
                    focus: visible
                    Keys.onReturnPressed: root.column.reporter.confirm()
                    Keys.onEscapePressed: root.column.cancelReport()
                    Item {
                        id: reportContent
                        x: 13
                        y: 13
                        width: parent.width - 26
                        implicitHeight: reasons.visible ? reasons.implicitHeight : thanks.implicitHeight
                        ReportReasons {
                            id: reasons
                            width: parent.width
                            visible: root.column !== null && root.column.reporter !== null
                                     && root.column.reporter.phaseName !== "sent"
                            reporter: root.content === "report" ? root.column.reporter : null
                            showsKeys: true
                            onCancel: root.column.cancelReport()
                            onSignIn: root.column.signInToReport()
                        }
                        ReportThanks {
                            id: thanks
                            width: parent.width
                            visible: !reasons.visible
                            text: root.column && root.column.reporter ? root.column.reporter.phaseMessage : ""
                        }
                    }
                }

                Row {
                    objectName: "addedLine"
                    visible: root.autoCheck && root.column.addedIndex >= 0
                    spacing: 8
                    Text {
                        text: qsTr("Added “%1” to your dictionary").arg(root.column ? root.column.addedWord : "")
                        font: Typography.font(11.5)
                        color: Colors.textSecondary
                    }
                    Text {
                        objectName: "undoAdd"
                        text: qsTr("Undo")
                        font: Typography.font(11.5, Font.Medium)
                        color: Colors.teal
                        TapHandler {
                            onTapped: root.column.undoAdd()
                        }
                    }
                }

                // Auto-check's cards: the inline issues card of other apps, with its Accept, Skip,
                // Report… and dictionary line.
                Repeater {
                    model: root.autoCheck && root.column.issueCards ? root.column.issueCards.rows : []
                    InlineIssueCard {
                        required property var modelData
                        width: stack.width
                        cardModel: root.column.issueCards
                        row: modelData
                        keys: "draft"
                        isSpeaking: root.column.speakingText.length > 0 && root.column.speakingText === modelData.newSentence
                        onSpeak: root.column.issueCards.speakRow(modelData.index)
                        activeFocusOnTab: true
                        Keys.onPressed: event => { event.accepted = root.column.handleKey(event.key, modelData.index) }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Colors.separator
        }

        Text {
            id: footer
            objectName: "footerNote"
            width: parent.width
            leftPadding: 14
            rightPadding: 15
            topPadding: 9
            bottomPadding: 10
            text: root.column ? root.column.footer : ""
            font: Typography.font(11)
            color: Colors.textTertiary
            wrapMode: Text.Wrap
        }
    }
}
