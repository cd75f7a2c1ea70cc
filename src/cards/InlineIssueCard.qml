import QtQuick
import QtQuick.Controls
import Parlavent

// One issue row: category chip, provenance and read-aloud in its header, the sentence with the
// change marked, and, while focused, the struck original, the problem line, Accept, Skip,
// Report… and the dictionary line. An open report on the row shows its reasons, a sent one its
// thanks. `row` is one entry of the issues card model's rows; `keys` names the key hints: "card",
// "mark" or "draft" (Write's review column, without hints). Every action goes to `cardModel`.
Item {
    id: issueRow
    property QtObject cardModel
    property var row: ({})
    property string keys: "card"
    property bool isFocused: row.focused === true
    property bool offersDictionary: true
    property bool takesClicks: true
    property bool isSpeaking: false
    // Without a voice for the fix's language the speaker is dimmed and a press says why.
    property string missingVoice: row.missingVoice || ""
    readonly property int index: row.index || 0
    readonly property bool hasRuns: row.hasRuns === true
    readonly property string content: row.reportOpen ? "report" : (row.reportThanks || "").length > 0 ? "thanks" : "issue"
    // The button the card keys' Tab has reached on this row, or none.
    readonly property string reachedAction: isFocused && cardModel && cardModel.focusedAction !== undefined ? cardModel.focusedAction : ""
    signal speak()

    objectName: row.identifier || ""
    implicitWidth: 538
    implicitHeight: surface.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: row.label || ""

    function keyHelp(title, key) {
        return KeyNames.keyHelp(title, key)
    }
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>")
    }
    // Kept words plain, removed ones struck, inserted ones in semibold; without runs the
    // replacement in the accent colour between its context, or alone and plain.
    function markedSentence() {
        if (!row.hasRuns) {
            if ((row.before || "").length === 0 && (row.after || "").length === 0)
                return escaped(row.replacement || "")
            return escaped(row.before || "") + "<b><font color=\"" + Colors.teal + "\">" + escaped(row.replacement || "")
                    + "</font></b>" + escaped(row.after || "")
        }
        let out = ""
        for (const run of row.runs || []) {
            const text = escaped(run.text)
            if (run.kind === "takenOut")
                out += "<s><font color=\"" + Colors.removedText + "\">" + text + "</font></s>"
            else if (run.kind === "putIn")
                out += "<b>" + text + "</b>"
            else
                out += text
        }
        return out
    }

    OptionRowSurface {
        id: surface
        width: issueRow.width
        selected: issueRow.isFocused || issueRow.content === "report"
        onTapped: if (issueRow.takesClicks && issueRow.content === "issue") issueRow.cardModel.focusRow(issueRow.index)

        Column {
            width: parent.width

            Loader {
                active: issueRow.content === "report"
                visible: active
                width: parent.width
                sourceComponent: ReportReasons {
                    width: issueRow.width - 2 * surface.horizontalPadding
                    reporter: issueRow.cardModel.reporterObject
                    // Over another app the card keys work the form; Write's column has the focus.
                    showsKeys: issueRow.keys !== "draft"
                    keysFromHost: issueRow.keys !== "draft"
                    onCancel: issueRow.cardModel.cancelReport()
                    onSignIn: issueRow.cardModel.signInToReport()
                }
            }
            ReportThanks {
                visible: issueRow.content === "thanks"
                width: parent.width
                text: row.reportThanks || ""
            }

            Column {
                objectName: "issueBody"
                visible: issueRow.content === "issue"
                width: parent.width

                Row {
                    width: parent.width
                    spacing: 7
                    bottomPadding: 6
                    InlineCategoryChip {
                        id: chip
                        objectName: "categoryChip"
                        anchors.verticalCenter: parent.verticalCenter
                        category: row.category || "grammar"
                        spelling: row.spelling === true
                        readonly property string help: issueRow.keyHelp(qsTr("Previous or next underline"),
                                                                        issueRow.cardModel ? issueRow.cardModel.underlineStepKeys(issueRow.keys) : "")
                        HoverHandler { id: chipHover }
                        ToolTip.text: help
                        ToolTip.visible: chipHover.hovered && help.length > 0
                        ToolTip.delay: 700
                    }
                    Item {
                        width: Math.max(0, parent.width - chip.width - provenance.width - (speakButton.visible ? speakButton.width + 7 : 0) - 14)
                        height: 1
                    }
                    ProvenanceLabel {
                        id: provenance
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.provenance || ""
                        size: 10.5
                    }
                    SpeakButton {
                        id: speakButton
                        anchors.verticalCenter: parent.verticalCenter
                        visible: issueRow.isFocused
                        height: 12
                        label: row.readLabel || ""
                        isSpeaking: issueRow.isSpeaking
                        missing: issueRow.missingVoice
                        onAction: issueRow.speak()
                        FocusRing {
                            cornerRadius: 5
                            shown: issueRow.reachedAction === "speak"
                        }
                    }
                }
                Text {
                    objectName: "issueSentence"
                    width: parent.width
                    topPadding: Typography.linePadding(18.9 / 13.5, 13.5)
                    bottomPadding: Typography.linePadding(18.9 / 13.5, 13.5)
                                   + (issueRow.isFocused ? (issueRow.hasRuns ? 9 : 3) : 0)
                    text: issueRow.markedSentence()
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    font: Typography.font(13.5)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Typography.lineHeight(18.9 / 13.5, 13.5)
                    color: Colors.textPrimary
                    Accessible.role: Accessible.StaticText
                    // The fix and what it replaces, named as every card and Write's column name them.
                    Accessible.name: issueRow.isFocused && (row.oldSentence || "").length > 0
                                     ? qsTr("%1 (was: %2)").arg(row.newSentence || "").arg(row.oldSentence)
                                     : (row.newSentence || "")
                }
                FadeIn {
                    objectName: "focusedPart"
                    visible: issueRow.isFocused
                    width: parent.width
                    implicitHeight: focusedColumn.implicitHeight
                    height: visible ? implicitHeight : 0
                    Column {
                        id: focusedColumn
                        width: parent.width
                        Text {
                            objectName: "struckOriginal"
                            visible: !issueRow.hasRuns
                            width: parent.width
                            bottomPadding: 9
                            text: row.oldSentence || ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.family: Typography.font(11.5).family
                            font.pixelSize: Typography.font(11.5).pixelSize
                            font.strikeout: true
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 15.525
                            color: Colors.textMuted
                            // Read within the sentence's name.
                            Accessible.ignored: true
                        }
                        InlineCardProblem {
                            objectName: "issueProblem"
                            width: parent.width
                            problem: row.problem || ""
                            problemText: row.problemText || ""
                        }
                        ReportNotice {
                            visible: (row.reportRefusal || "").length > 0
                            width: parent.width
                            text: row.reportRefusal || ""
                        }
                        Item {
                            width: parent.width
                            implicitHeight: buttons.implicitHeight
                            height: implicitHeight
                            Row {
                                id: buttons
                                spacing: 7
                                ReviewButtonStyle {
                                    objectName: "Accept"
                                    text: qsTr("Accept")
                                    isProminent: true
                                    size: "draft"
                                    help: issueRow.keyHelp(qsTr("Accept"), issueRow.cardModel ? issueRow.cardModel.acceptKey(issueRow.keys) : "")
                                    onClicked: issueRow.cardModel.acceptRow(issueRow.index)
                                    FocusRing {
                                        shown: issueRow.reachedAction === "accept"
                                    }
                                }
                                ReviewButtonStyle {
                                    objectName: "Skip"
                                    text: qsTr("Skip")
                                    size: "draft"
                                    help: issueRow.keyHelp(qsTr("Skip"), issueRow.cardModel ? issueRow.cardModel.skipKey(issueRow.keys) : "")
                                    Accessible.description: qsTr("Leaves this unchanged and moves to the next one.")
                                    onClicked: issueRow.cardModel.skipRow(issueRow.index)
                                    FocusRing {
                                        shown: issueRow.reachedAction === "skip"
                                    }
                                }
                            }
                            QuietReportButton {
                                objectName: "Report"
                                visible: row.canReport === true
                                anchors.right: parent.right
                                anchors.verticalCenter: buttons.verticalCenter
                                title: qsTr("Report…")
                                onAction: issueRow.cardModel.reportRow(issueRow.index)
                                FocusRing {
                                    cornerRadius: 5
                                    shown: issueRow.reachedAction === "report"
                                }
                            }
                        }
                        DictionaryAddLine {
                            visible: issueRow.offersDictionary && row.canAdd === true
                            width: parent.width
                            label: row.addLabel || ""
                            isFull: row.dictionaryFull === true
                            fullMessage: row.fullMessage || ""
                            reached: issueRow.reachedAction === "dictionary"
                            onAction: issueRow.cardModel.addRowToDictionary(issueRow.index)
                        }
                    }
                }
            }
        }
    }

    HoverWash {
        anchors.fill: surface
        cornerRadius: 8
        active: issueRow.content === "issue" && !issueRow.isFocused && issueRow.takesClicks
    }

    Accessible.onPressAction: if (cardModel) cardModel.acceptRow(index)
}
