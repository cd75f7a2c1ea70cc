import QtQuick
import QtQuick.Controls
import Parlavent

// One proposal of the rewrite and translate card. Focused: the whole text, then the problem line,
// a refused report's notice and the action bar (Replace, Copy, Read aloud, the angle chip and
// Report). At rest: one line with the angle chip; a click focuses it. While a report about it is
// open the row shows the reasons alone, once sent the thanks alone. `row` is one map of the card's
// rows; the actions go to the card's view model.
Item {
    id: option
    required property var row
    required property QtObject card
    readonly property bool focused: row.focused
    readonly property string reportView: row.reportView
    readonly property bool surfaceSelected: reportView === "reasons" || (reportView === "" && focused)

    objectName: row.identifier
    implicitWidth: 532
    implicitHeight: surface.height

    Rectangle {
        id: surface
        objectName: "optionSurface"
        width: option.width
        height: body.implicitHeight + 22
        radius: 8
        color: option.surfaceSelected ? Colors.panelInsetFill : Colors.sectionFill
        border.width: 1
        border.color: option.surfaceSelected ? Colors.accent : Colors.separator

        Column {
            id: body
            x: 13
            y: 11
            width: surface.width - 26

            // The report's reasons, or its thanks, in place of the proposal.
            Loader {
                active: option.reportView === "reasons"
                visible: active
                width: parent.width
                sourceComponent: ReportReasons {
                    width: body.width
                    reporter: option.card.reporter()
                    showsKeys: true
                    keysFromHost: true
                    onCancel: option.card.cancelReport()
                    onSignIn: option.card.signIn()
                }
            }
            Loader {
                active: option.reportView === "thanks"
                visible: active
                width: parent.width
                sourceComponent: ReportThanks {
                    width: body.width
                    text: option.row.reportMessage
                }
            }

            // Focused: the whole text and the actions.
            Column {
                objectName: "focusedForm"
                visible: option.reportView === "" && option.focused
                width: parent.width
                Text {
                    objectName: "optionText"
                    width: parent.width
                    text: option.row.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(13.5)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.max(18.9, Typography.fontLineHeight(13.5))
                    color: Colors.textPrimary
                }
                Item {
                    width: 1
                    height: 9
                }
                FadeIn {
                    width: parent.width
                    shown: option.focused
                    implicitHeight: extras.implicitHeight
                    Column {
                        id: extras
                        width: parent.width
                        spacing: 6
                        Text {
                            objectName: "optionProblem"
                            visible: option.row.problem.length > 0
                            width: parent.width
                            text: option.row.problem
                            wrapMode: Text.Wrap
                            font: Typography.font(11.5)
                            color: Colors.danger
                        }
                        ReportNotice {
                            visible: (option.row.refusal || "").length > 0
                            width: parent.width
                            text: option.row.refusal || ""
                        }
                        InlineRewriteActions {
                            width: parent.width
                            label: option.row.label
                            isSpeaking: option.row.speaking
                            speakLabel: option.row.speakLabel
                            speakMissing: option.row.speakMissing
                            offersReport: option.row.offersReport
                            focusedAction: option.card.focusedAction
                            onAccept: option.card.accept(option.row.index)
                            onCopy: option.card.copy(option.row.index)
                            onSpeak: option.card.speak(option.row.index)
                            onReport: option.card.report(option.row.index)
                        }
                    }
                }
            }

            // At rest: one line.
            Row {
                objectName: "restForm"
                visible: option.reportView === "" && !option.focused
                width: parent.width
                height: Math.max(18, restText.implicitHeight)
                spacing: 8
                Text {
                    id: restText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (restChip.visible ? restChip.width + 8 : 0)
                    text: option.row.text
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Typography.font(13.5)
                    color: Colors.textSecondary
                }
                AngleChip {
                    id: restChip
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.row.label.length > 0
                    text: option.row.label
                }
            }
        }

        HoverWash {
            cornerRadius: 8
            active: option.reportView === "" && !option.focused
        }
        TapHandler {
            enabled: option.reportView === "" && !option.focused
            onTapped: option.card.focus(option.row.index)
        }
    }

    Accessible.role: option.focused ? Accessible.ListItem : Accessible.Button
    Accessible.name: option.row.accessibleLabel
    Accessible.onPressAction: if (!option.focused) option.card.focus(option.row.index)
}
