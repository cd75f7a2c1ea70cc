import QtQuick
import Parlavent

// One proposed fix of a review: the new text with the change marked, the old text when it helps,
// read-aloud, Accept, Skip and Report while focused; the problem and its way out when the fix went
// wrong; the report's reasons or thanks while a report is open or sent. `card` is one entry of
// the review model's cards; every action goes out through a signal. `style` is where the card
// shows: "popup" (the review popup), "draft" (Write's review column: smaller type, tighter
// padding, no key names) or "trial" (a trial box: larger corner, a count on top, and a line on
// what it rewrites in place of Skip and Report).
Item {
    id: cardView
    property var card: ({})
    // The card takes the keys while it is marked: a screen reader meets it by its sentence.
    Accessible.role: Accessible.ListItem
    Accessible.name: mainText.Accessible.name
    Accessible.focusable: true
    property bool proposals: false
    property string style: "popup"
    property bool highlightsChanges: true
    // Proposals fade in once when they first appear; sentence cards show at once.
    property bool fadesIn: false
    property bool isFocused: false
    property bool canSpeak: false
    property bool isSpeaking: false
    property bool offersReport: false
    property QtObject reporter: null
    readonly property string problem: cardView.card.problem || ""
    readonly property string reportPhase: reporter ? reporter.phaseName : ""
    readonly property string reportMessage: reporter ? reporter.phaseMessage : ""
    readonly property string content: reporter !== null && reporter.isOpen ? "report"
                                      : reportPhase === "sent" ? "thanks"
                                      : problem === "writeRefused" ? "refused"
                                      : problem === "stale" ? "stale" : "normal"
    readonly property bool looksFocused: isFocused && problem.length === 0
    readonly property bool isDraft: style === "draft"
    readonly property bool isTrial: style === "trial"
    readonly property real horizontalPadding: problem.length > 0 ? 13 : isTrial ? 15 : isDraft ? 13 : 14
    readonly property real verticalPadding: problem.length > 0 ? 11 : isTrial ? 13 : isDraft ? 11 : 12
    readonly property real cornerRadius: isTrial ? 9 : 8
    // The main text: an inline diff, a proposal text, or the replacement over the struck original.
    readonly property bool showsDiff: highlightsChanges && !proposals && cardView.card.isDiff === true
    readonly property bool showsStruck: !showsDiff && (!proposals || isTrial)
    readonly property real mainSize: isDraft ? 13.5 : 14
    readonly property real mainLineFactor: isDraft ? 1.4 : 1.45
    readonly property real struckSize: isDraft ? 11.5 : 12
    readonly property real struckLine: isDraft ? 15.525 : 16.8
    readonly property string acceptTitle: (cardView.card.acceptTitle || "").length > 0 ? cardView.card.acceptTitle
                                          : proposals && !isTrial ? qsTr("Replace selection") : qsTr("Accept")
    readonly property bool showsReport: offersReport && !isTrial
    property bool appeared: false
    // The report was opened from its button by the keys: its reasons take them, and closing it
    // gives them back to the button.
    property bool reportByKeys: false
    readonly property alias reasons: reasonsLoader.item
    signal focusRequested()
    signal accept()
    signal skip()
    signal recheck()
    signal report()
    signal cancelReport()
    signal speak()
    signal signIn()

    implicitWidth: 580
    implicitHeight: body.implicitHeight + 2 * verticalPadding
    opacity: !fadesIn || appeared || Motion.drawsStill ? 1 : 0
    Behavior on opacity {
        enabled: cardView.fadesIn && !Motion.drawsStill
        NumberAnimation {
            duration: Motion.viewArrivalDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Motion.arrivalCurve
        }
    }
    Component.onCompleted: appeared = true

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>")
    }
    function styledRuns(runs) {
        if (!highlightsChanges)
            return escaped(cardView.card.replacement || "")
        let out = ""
        for (const run of runs || []) {
            const text = escaped(run.text)
            if (run.kind === "takenOut")
                out += "<s><font color=\"" + Colors.removedText + "\">" + text + "</font></s>"
            else if (run.kind === "putIn")
                out += "<b><font color=\"" + Colors.teal + "\">" + text + "</font></b>"
            else
                out += text
        }
        return out
    }

    Rectangle {
        objectName: "cardBackground"
        anchors.fill: parent
        radius: cardView.cornerRadius
        color: cardView.looksFocused ? Colors.panelInsetFill : Colors.sectionFill
        CardBorder {
            objectName: "cardBorder"
            radius: parent.radius
            borderColor: cardView.looksFocused ? Colors.accent : Colors.separator
        }
        HoverWash {
            cornerRadius: cardView.cornerRadius
            active: !cardView.isFocused
        }
    }
    // The stripe along the leading edge: a rounded shape cut to its first 2 points, so only
    // its left corners round.
    Item {
        objectName: "problemStripe"
        visible: cardView.problem.length > 0 && (cardView.content === "refused" || cardView.content === "stale")
        width: 2
        height: cardView.height
        clip: true
        Rectangle {
            width: 16
            height: parent.height
            radius: 8
            color: cardView.problem === "stale" ? Colors.warning : Colors.danger
        }
    }
    TapHandler {
        onTapped: cardView.focusRequested()
    }

    Column {
        id: body
        x: cardView.horizontalPadding
        y: cardView.verticalPadding
        width: cardView.width - 2 * cardView.horizontalPadding

        Loader {
            id: reasonsLoader
            active: cardView.content === "report"
            visible: active
            width: parent.width
            onActiveChanged: {
                if (!active && cardView.reportByKeys)
                    Qt.callLater(() => {
                        if (reportButton.visible)
                            reportButton.forceActiveFocus(Qt.TabFocusReason)
                    })
            }
            sourceComponent: ReportReasons {
                width: body.width
                reporter: cardView.reporter
                showsKeys: true
                takesKeysOnOpen: cardView.reportByKeys
                onCancel: cardView.cancelReport()
                onSignIn: cardView.signIn()
            }
        }
        ReportThanks {
            visible: cardView.content === "thanks"
            width: parent.width
            text: cardView.content === "thanks" ? cardView.reportMessage : ""
        }

        Column {
            objectName: "refusedContent"
            visible: cardView.content === "refused"
            width: parent.width
            Text {
                objectName: "problemText"
                width: parent.width
                bottomPadding: 6
                text: cardView.card.problemText || ""
                textFormat: Text.PlainText
                font: Typography.font(11.5)
                color: Colors.danger
                wrapMode: Text.Wrap
            }
            ReviewButtonStyle {
                objectName: "Try again"
                text: qsTr("Try again")
                size: "small"
                onClicked: cardView.accept()
            }
        }

        Text {
            objectName: "trialCount"
            visible: cardView.isTrial && (cardView.content === "normal" || cardView.content === "stale")
            bottomPadding: 6
            text: cardView.card.countLabel || ""
            textFormat: Text.PlainText
            font: Typography.font(11)
            color: Colors.textSecondary
        }

        Column {
            objectName: "staleContent"
            visible: cardView.content === "stale"
            width: parent.width
            Text {
                width: parent.width
                bottomPadding: 8 + Typography.linePadding(18.2 / 13, 13)
                topPadding: Typography.linePadding(18.2 / 13, 13)
                text: cardView.card.replacement || ""
                textFormat: Text.PlainText
                font: Typography.font(13)
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(18.2 / 13, 13)
                color: Colors.textTertiary
                wrapMode: Text.Wrap
            }
            Row {
                spacing: 8
                Text {
                    objectName: "staleText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: cardView.card.problemText || ""
                    font: Typography.font(11)
                    color: Colors.warning
                }
                ReviewButtonStyle {
                    objectName: "Re-check"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Re-check")
                    size: "small"
                    onClicked: cardView.recheck()
                }
            }
        }

        Column {
            objectName: "normalContent"
            visible: cardView.content === "normal"
            width: parent.width
            AngleChip {
                visible: cardView.proposals && (cardView.card.label || "").length > 0
                text: cardView.card.label || ""
            }
            Item {
                visible: cardView.proposals && (cardView.card.label || "").length > 0
                width: 1
                height: 5
            }
            Item {
                width: parent.width
                height: mainText.implicitHeight
                Text {
                    id: mainText
                    objectName: "cardText"
                    width: parent.width
                    rightPadding: cardView.canSpeak ? 24 : 0
                    topPadding: Typography.linePadding(cardView.mainLineFactor, cardView.mainSize)
                    bottomPadding: topPadding
                    text: cardView.styledRuns(cardView.card.runs)
                    textFormat: Text.StyledText
                    font: Typography.font(cardView.mainSize)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Typography.lineHeight(cardView.mainLineFactor, cardView.mainSize)
                    color: Colors.textPrimary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    // The diff interleaves old and new words: read the new text, then what it replaces.
                    Accessible.name: cardView.showsDiff ? qsTr("%1 (was: %2)").arg(cardView.card.replacement).arg(cardView.card.original)
                                                        : (cardView.card.replacement || "")
                }
                SpeakButton {
                    objectName: "cardSpeak"
                    visible: cardView.canSpeak && cardView.isFocused
                    anchors.right: parent.right
                    anchors.rightMargin: cardView.isDraft ? -4 : -5
                    y: (Typography.lineHeight(cardView.mainLineFactor, cardView.mainSize) - 22) / 2
                    isSpeaking: cardView.isSpeaking
                    label: cardView.card.speakLabel || ""
                    missing: cardView.card.speakMissing || ""
                    onAction: cardView.speak()
                }
            }
            Item {
                objectName: "mainTextGap"
                width: 1
                height: cardView.showsStruck ? (cardView.isDraft ? 3 : 4)
                        : !cardView.isFocused ? 0 : cardView.isDraft && cardView.showsDiff ? 9 : 10
            }
            Text {
                objectName: "struckOriginal"
                visible: cardView.showsStruck
                width: parent.width
                topPadding: Typography.linePadding(cardView.struckLine / cardView.struckSize, cardView.struckSize)
                bottomPadding: topPadding + (cardView.isFocused ? (cardView.isDraft ? 9 : 10) : 0)
                text: cardView.card.original || ""
                textFormat: Text.PlainText
                font.family: Typography.font(cardView.struckSize).family
                font.pointSize: Typography.font(cardView.struckSize).pointSize
                font.strikeout: true
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(cardView.struckLine / cardView.struckSize, cardView.struckSize)
                color: Colors.textMuted
                wrapMode: Text.Wrap
            }
            ReportNotice {
                visible: cardView.isFocused && cardView.reportPhase === "refused"
                width: parent.width
                text: cardView.reportPhase === "refused" ? cardView.reportMessage : ""
            }
            Item {
                id: actions
                objectName: "cardActions"
                visible: cardView.isFocused
                width: parent.width
                readonly property bool narrow: cardView.showsReport
                                              && buttons.implicitWidth + buttons.spacing + reportButton.implicitWidth > width
                height: buttons.implicitHeight + (narrow ? 6 + reportButton.implicitHeight : 0)
                Row {
                    id: buttons
                    spacing: cardView.style === "popup" ? 8 : 7
                    ReviewButtonStyle {
                        objectName: "card.accept"
                        anchors.verticalCenter: parent.verticalCenter
                        text: cardView.acceptTitle
                        isProminent: true
                        size: cardView.isDraft ? "draft" : "card"
                        help: KeyNames.keyHelp(text, cardView.isDraft ? "" : KeyNames.returnKey)
                        onClicked: cardView.accept()
                    }
                    ReviewButtonStyle {
                        objectName: "card.skip"
                        visible: !cardView.proposals && !cardView.isTrial
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Skip")
                        size: cardView.isDraft ? "draft" : "card"
                        help: KeyNames.keyHelp(text, cardView.style === "popup" ? KeyNames.deleteKey : "")
                        Accessible.description: qsTr("Leaves this sentence unchanged and moves to the next one.")
                        onClicked: cardView.skip()
                    }
                    Text {
                        objectName: "trialLine"
                        visible: cardView.isTrial
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("It rewrites the box above \u2014 nowhere else.")
                        font: Typography.font(11)
                        color: Colors.textTertiary
                    }
                }
                QuietReportButton {
                    id: reportButton
                    objectName: "card.report"
                    visible: cardView.showsReport
                    x: actions.narrow ? 0 : actions.width - width
                    y: actions.narrow ? buttons.implicitHeight + 6 : (buttons.implicitHeight - height) / 2
                    title: qsTr("Report\u2026")
                    onAction: {
                        cardView.reportByKeys = reportButton.activeFocus
                        cardView.report()
                    }
                }
            }
        }
    }
}
