import QtQuick
import Parlavent

// One proposed fix of a review in the popup's style: the new text with the change marked, the
// old text when it helps, read-aloud, Accept, Skip and Report while focused; the problem and its
// way out when the fix went wrong; the report's reasons or thanks while a report is open or sent.
// `card` is one entry of the review model's `cards`; every action goes out through a signal.
Item {
    id: cardView
    property var card: ({})
    property bool proposals: false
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
    readonly property real horizontalPadding: problem.length > 0 ? 13 : 14
    readonly property real verticalPadding: problem.length > 0 ? 11 : 12
    readonly property alias reasons: reasonsLoader.item
    signal focusRequested()
    signal accept()
    signal skip()
    signal recheck()
    signal report()
    signal cancelReport()
    signal speak()
    signal missingPressed(string note)
    signal signIn()

    implicitWidth: 580
    implicitHeight: body.implicitHeight + 2 * verticalPadding

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>")
    }
    function styledRuns(runs) {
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
        radius: 8
        color: cardView.looksFocused ? Colors.panelInsetFill : Colors.sectionFill
        CardBorder {
            objectName: "cardBorder"
            radius: parent.radius
            borderColor: cardView.looksFocused ? Colors.accent : Colors.separator
        }
        HoverWash {
            cornerRadius: 8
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
            sourceComponent: ReportReasons {
                width: body.width
                reporter: cardView.reporter
                showsKeys: true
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
                    topPadding: Typography.linePadding(1.45, 14)
                    bottomPadding: topPadding
                    text: cardView.styledRuns(cardView.card.runs)
                    textFormat: Text.StyledText
                    font: Typography.font(14)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Typography.lineHeight(1.45, 14)
                    color: Colors.textPrimary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: cardView.card.isDiff ? cardView.card.replacement + " " + cardView.card.original
                                                      : (cardView.card.replacement || "")
                }
                SpeakButton {
                    visible: cardView.canSpeak && cardView.isFocused
                    anchors.right: parent.right
                    anchors.rightMargin: -5
                    y: (Typography.lineHeight(1.45, 14) - 22) / 2
                    isSpeaking: cardView.isSpeaking
                    label: cardView.card.speakLabel || ""
                    missing: cardView.card.speakMissing || ""
                    onAction: cardView.speak()
                    onMissingPressed: note => cardView.missingPressed(note)
                }
            }
            Item {
                width: 1
                height: cardView.card.showsStruck ? 4 : (cardView.isFocused ? 10 : 0)
            }
            Text {
                objectName: "struckOriginal"
                visible: cardView.card.showsStruck === true
                width: parent.width
                topPadding: Typography.linePadding(16.8 / 12, 12)
                bottomPadding: topPadding + (cardView.isFocused ? 10 : 0)
                text: cardView.card.original || ""
                textFormat: Text.PlainText
                font.family: Typography.font(12).family
                font.pointSize: Typography.font(12).pointSize
                font.strikeout: true
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(16.8 / 12, 12)
                color: Colors.textMuted
                wrapMode: Text.Wrap
            }
            ReportNotice {
                visible: cardView.isFocused && cardView.reportPhase === "refused"
                width: parent.width
                bottomPadding: 6
                text: cardView.reportPhase === "refused" ? cardView.reportMessage : ""
            }
            Item {
                id: actions
                objectName: "cardActions"
                visible: cardView.isFocused
                width: parent.width
                readonly property bool narrow: cardView.offersReport
                                              && buttons.implicitWidth + 8 + reportButton.implicitWidth > width
                height: buttons.implicitHeight + (narrow ? 6 + reportButton.implicitHeight : 0)
                Row {
                    id: buttons
                    spacing: 8
                    ReviewButtonStyle {
                        objectName: "card.accept"
                        anchors.verticalCenter: parent.verticalCenter
                        text: cardView.card.acceptTitle || ""
                        isProminent: true
                        size: "card"
                        help: KeyNames.keyHelp(text, KeyNames.returnKey)
                        onClicked: cardView.accept()
                    }
                    ReviewButtonStyle {
                        objectName: "card.skip"
                        visible: !cardView.proposals
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Skip")
                        size: "card"
                        help: KeyNames.keyHelp(text, KeyNames.deleteKey)
                        Accessible.description: qsTr("Leaves this sentence unchanged and moves to the next one.")
                        onClicked: cardView.skip()
                    }
                }
                QuietReportButton {
                    id: reportButton
                    objectName: "card.report"
                    visible: cardView.offersReport
                    x: actions.narrow ? 0 : actions.width - width
                    y: actions.narrow ? buttons.implicitHeight + 6 : (buttons.implicitHeight - height) / 2
                    title: qsTr("Report\u2026")
                    onAction: cardView.report()
                }
            }
        }
    }
}
