import QtQuick
import QtQuick.Layouts
import Parlavent

// Everything an ask produces, read from its model (an AskModel): nothing before the first
// question, a placeholder while the answer is awaited, the answer as it streams with its actions
// once done, the line of an answer that broke off, a failure with its way out, and the report on
// an answer.
Column {
    id: area
    property QtObject model
    property var frame
    readonly property string phase: model ? model.phaseName : "idle"
    readonly property QtObject reporter: model ? model.reporter : null
    readonly property bool answerReport: reporter !== null && !model.reportsRefusal
    readonly property string altReturn: qsTr("Alt+Return")

    spacing: 0

    component Box: Rectangle {
        default property alias content: inner.data
        width: area.width
        height: inner.implicitHeight + 24
        radius: 8
        color: Colors.sectionFill
        border.color: Colors.separator
        Column {
            id: inner
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 9
        }
    }

    // Waiting: the shape of the text asked about and of the action row.
    Box {
        objectName: "askWaiting"
        visible: area.phase === "waiting"
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Ask. Waiting for the answer.")
        Skeleton {
            active: true
            width: parent.width
            height: sample.implicitHeight
            Text {
                id: sample
                width: parent.width
                text: area.model && area.model.text.length > 0 ? area.model.text
                                                               : "An answer about two lines long, ".repeat(3)
                maximumLineCount: 3
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font: Typography.font(13)
            }
        }
        Skeleton {
            active: true
            width: actionSample.implicitWidth
            height: actionSample.implicitHeight
            Text { id: actionSample; text: qsTr("Insert below · Replace"); font: Typography.font(12) }
        }
    }

    // The report on the answer: its reasons, then its thanks.
    Box {
        objectName: "askAnswerReasons"
        visible: (area.phase === "streaming" || area.phase === "done" || area.phase === "broken")
                 && area.answerReport && area.reporter.isOpen
        Text {
            width: parent.width
            text: area.model ? area.model.answer : ""
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            font: Typography.font(12)
            color: Colors.textTertiary
            Accessible.ignored: true
        }
        ReportReasons {
            width: parent.width
            reporter: parent.visible ? area.reporter : null
            showsKeys: true
            onCancel: area.model.closeReport()
            onSignIn: area.model.signInToReport()
        }
    }
    Box {
        objectName: "askAnswerThanks"
        visible: (area.phase === "streaming" || area.phase === "done" || area.phase === "broken")
                 && area.answerReport && !area.reporter.isOpen && area.reporter.phaseName === "sent"
        ReportThanks {
            width: parent.width
            text: area.reporter ? area.reporter.phaseMessage : ""
        }
    }

    // The answer with the row below it.
    Box {
        id: answerBox
        objectName: "askAnswer"
        visible: (area.phase === "streaming" || area.phase === "done" || area.phase === "broken")
                 && !(area.answerReport && (area.reporter.isOpen || area.reporter.phaseName === "sent"))
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Answer")

        TextEdit {
            objectName: "askAnswerText"
            width: parent.width
            text: area.model ? area.model.answer : ""
            readOnly: true
            // Without a role Qt Quick leaves the text out of the accessibility tree: a screen reader
            // could reach the answer's buttons but not the answer.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: Typography.font(13.5)
            color: Colors.textPrimary
            opacity: area.phase === "broken" || (area.model && area.model.askChanged) ? 0.5 : 1
            Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        }
        Skeleton {
            visible: area.phase === "streaming"
            active: visible
            width: streamingSample.implicitWidth
            height: streamingSample.implicitHeight
            Text { id: streamingSample; text: qsTr("Insert below · Replace"); font: Typography.font(12) }
        }
        RowLayout {
            objectName: "askBroken"
            visible: area.phase === "broken"
            width: parent.width
            spacing: 8
            Text {
                text: qsTr("Couldn’t finish this answer.")
                font: Typography.font(11.5)
                color: Colors.warning
            }
            Item { Layout.fillWidth: true }
            ReviewButtonStyle {
                text: qsTr("Try again")
                size: "small"
                onClicked: area.model.retry()
            }
        }
        Text {
            objectName: "askChanged"
            visible: area.phase === "done" && area.model.askChanged
            text: qsTr("Your ask changed. Press Return to answer it.")
            font: Typography.font(11.5)
            color: Colors.textSecondary
        }
        Column {
            objectName: "askActions"
            visible: area.phase === "done" && !area.model.askChanged
            width: parent.width
            spacing: 6
            ReportNotice {
                visible: area.reporter !== null && area.reporter.phaseName === "refused"
                width: parent.width
                text: area.reporter ? area.reporter.phaseMessage : ""
            }
            Text {
                objectName: "askWriteProblem"
                visible: area.model && area.model.writeProblem.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                text: area.model ? area.model.writeProblem : ""
                font: Typography.font(11)
                color: Colors.danger
            }
            RowLayout {
                id: actionRow
                width: parent.width
                spacing: 7
                enabled: !(area.model && area.model.isWriting)
                readonly property bool writes: area.model !== null && area.model.writeProblem.length === 0
                                               && (area.model.canReplace || area.model.canInsert)
                readonly property bool replaceFirst: area.model !== null && area.model.kindName === "edit"
                                                     && area.model.canReplace && area.model.canInsert
                readonly property string suggested: area.model ? area.model.suggestedWriteName : ""

                ReviewButtonStyle {
                    objectName: "askReplaceFirst"
                    visible: actionRow.writes && actionRow.replaceFirst
                    text: qsTr("Replace")
                    size: "draft"
                    isProminent: actionRow.suggested === "replace"
                    help: isProminent ? KeyNames.keyHelp(qsTr("Replace your text"), area.altReturn) : qsTr("Replace")
                    onClicked: area.model.writeNamed("replace")
                }
                ReviewButtonStyle {
                    objectName: "askInsertBelow"
                    visible: actionRow.writes && area.model.canInsert
                    text: qsTr("Insert below")
                    size: "draft"
                    isProminent: !actionRow.replaceFirst && actionRow.suggested === "insertBelow"
                    help: actionRow.replaceFirst ? ""
                          : isProminent ? KeyNames.keyHelp(qsTr("Insert the answer below your text"), area.altReturn)
                          : qsTr("Insert below")
                    onClicked: area.model.writeNamed("insertBelow")
                }
                ReviewButtonStyle {
                    objectName: "askReplace"
                    visible: actionRow.writes && !actionRow.replaceFirst && area.model.canReplace
                             && area.model.kindName !== "reply"
                    text: qsTr("Replace")
                    size: "draft"
                    isProminent: actionRow.suggested === "replace"
                    help: isProminent ? KeyNames.keyHelp(qsTr("Replace your text"), area.altReturn) : qsTr("Replace")
                    onClicked: area.model.writeNamed("replace")
                }
                AskIconButton {
                    objectName: "askCopy"
                    symbol: area.model && area.model.copied ? "checkmark" : "doc.on.doc"
                    label: area.model && area.model.copied ? qsTr("Copied") : qsTr("Copy")
                    help: actionRow.suggested.length === 0 ? KeyNames.keyHelp(label, area.altReturn) : label
                    onClicked: area.model.copyAnswer()
                }
                SpeakButton {
                    isSpeaking: area.model !== null && area.model.speakingText.length > 0
                                && area.model.speakingText === area.model.answer
                    label: qsTr("Read the answer aloud")
                    onAction: area.model.speak(area.model.answer)
                }
                Item { Layout.fillWidth: true }
                AskIconButton {
                    objectName: "askAgain"
                    symbol: "arrow.clockwise"
                    label: qsTr("Try again")
                    onClicked: area.model.retry()
                }
                QuietReportButton {
                    objectName: "askReport"
                    visible: area.model !== null && area.model.canReport
                    title: qsTr("Report…")
                    onAction: area.model.report()
                }
            }
        }
    }

    // A failure with its one way out.
    Box {
        id: failureBox
        objectName: "askFailure"
        visible: area.phase === "failed"
        Accessible.role: Accessible.Grouping
        Text {
            id: failureTitle
            objectName: "askFailureTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: area.model ? area.model.failureTitle : ""
            font: Typography.font(12.5, Font.DemiBold)
            color: Colors.textPrimary
            onTextChanged: {
                if (failureTitle.text.length > 0 && failureBox.visible)
                    area.model.announceText(failureTitle.text)
            }
        }
        Text {
            visible: text.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: area.model ? area.model.failureDetail : ""
            font: Typography.font(11.5)
            color: Colors.textSecondary
        }
        ReviewButtonStyle {
            objectName: "askFailureAction"
            readonly property string way: !area.model ? ""
                                          : area.model.failureOffersUpgrade ? "upgrade"
                                          : area.model.failureOffersContact ? "contact"
                                          : area.model.failureCanRetry ? "retry" : ""
            visible: way.length > 0
            size: "draft"
            isProminent: way === "upgrade"
            text: way === "upgrade" ? qsTr("Upgrade to Velto ↗") : way === "contact" ? qsTr("Need more? Contact us") : qsTr("Try again")
            onClicked: {
                if (way === "retry") {
                    area.model.retry()
                    return
                }
                area.model.openOffer(way)
            }
        }
    }
}
