import QtQuick
import QtQuick.Controls
import Parlavent

// The form of a problem report: the heading, the reasons as rows, the note field for "Something
// else", the failure row with its retry, what a report sends and the buttons; a small sign-in
// card while reports need an account. Clicks go to the reporter; the host's keys call it too.
Item {
    id: form
    property QtObject reporter
    property bool showsKeys: true
    // The form came from the keys (its host's Report button had them): the highlighted reason
    // takes the focus at once; otherwise only once the arrows move.
    property bool takesKeysOnOpen: true
    // The host never takes the focus (a card over another app): its card keys move the
    // highlighted reason, which carries the focus ring.
    property bool keysFromHost: false
    readonly property string phase: reporter ? reporter.phaseName : ""
    readonly property bool sending: phase === "sending"
    readonly property bool noting: phase === "noting"
    readonly property alias noteField: note
    signal cancel()
    signal signIn()

    objectName: "reportReasons"
    implicitWidth: 560
    implicitHeight: phase === "signInNeeded" ? signInBox.implicitHeight : list.implicitHeight

    onPhaseChanged: {
        if (noting)
            note.forceActiveFocus()
        else if (note.activeFocus)
            form.forceActiveFocus()
    }

    Column {
        id: signInBox
        visible: form.phase === "signInNeeded"
        width: form.width
        Text {
            text: qsTr("Sign in to send a report")
            font: Typography.font(13)
            color: Colors.textPrimary
        }
        Text {
            width: parent.width
            topPadding: 4 + Typography.linePadding(16.1 / 11.5, 11.5)
            bottomPadding: Typography.linePadding(16.1 / 11.5, 11.5)
            text: qsTr("Reports need a free account.")
            font: Typography.font(11.5)
            lineHeightMode: Text.FixedHeight
            lineHeight: Typography.lineHeight(16.1 / 11.5, 11.5)
            color: Colors.textSecondary
            wrapMode: Text.Wrap
        }
        Row {
            topPadding: 11
            spacing: 7
            ReviewButtonStyle {
                objectName: "reportCancel"
                text: qsTr("Cancel")
                size: "status"
                onClicked: form.cancel()
            }
            ReviewButtonStyle {
                objectName: "reportSignIn"
                text: qsTr("Sign In\u2026")
                isProminent: true
                size: "status"
                // Sign-in first: where the form is loaded for an open report, closing the
                // report takes the form, and a signal after it, away.
                onClicked: {
                    form.signIn()
                    form.cancel()
                }
            }
        }
    }

    Column {
        id: list
        visible: form.phase !== "signInNeeded"
        width: form.width
        Item {
            width: parent.width
            height: heading.implicitHeight + 7
            Text {
                id: heading
                objectName: "report.title"
                width: parent.width
                text: form.reporter ? form.reporter.title : ""
                font: Typography.font(13, Font.DemiBold)
                color: Colors.textPrimary
                HoverHandler {
                    id: headingHover
                }
                ToolTip.text: KeyNames.keyHelp(qsTr("Choose a reason"), "\u2191 \u2193")
                ToolTip.visible: form.showsKeys && headingHover.hovered
                ToolTip.delay: 700
            }
            ReviewSpinner {
                anchors.right: parent.right
                y: (heading.implicitHeight - height) / 2
                isBusy: form.sending
            }
        }
        Column {
            x: -6
            width: parent.width + 12
            spacing: 1
            Repeater {
                model: form.reporter ? form.reporter.reasonLabels : []
                Rectangle {
                    id: reasonRow
                    readonly property bool highlighted: form.reporter.showsNote
                                                        || (form.showsKeys && index === form.reporter.focusedRow)
                    objectName: "reportReason"
                    width: parent.width
                    height: reasonText.implicitHeight + 10
                    radius: 5
                    color: highlighted ? Colors.controlFill : "transparent"
                    enabled: !form.sending && !form.noting
                    // The reasons are one Tab stop, the highlighted one, so that Tab leaves them
                    // for the buttons and Shift+Tab comes back where the arrows left off. Set once
                    // the row has lost the focus too: the focused item can't stop being a Tab stop.
                    readonly property bool tabStop: highlighted && form.showsKeys && !form.keysFromHost
                                                    && form.reporter !== null && !form.reporter.showsNote
                    onTabStopChanged: activeFocusOnTab = tabStop
                    onActiveFocusChanged: activeFocusOnTab = tabStop
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData
                    Accessible.onPressAction: form.reporter.chooseRow(index)
                    // The row the host's arrows reach holds the focus, so a screen reader reads
                    // each reason as it is reached; the keys go on to the host.
                    function takeKeys() {
                        if (highlighted && visible && form.showsKeys && !form.keysFromHost && form.reporter && !form.reporter.showsNote && !activeFocus)
                            forceActiveFocus()
                    }
                    onHighlightedChanged: takeKeys()
                    onVisibleChanged: if (form.takesKeysOnOpen) takeKeys()
                    Component.onCompleted: {
                        activeFocusOnTab = tabStop
                        if (form.takesKeysOnOpen)
                            takeKeys()
                    }
                    Text {
                        id: reasonText
                        x: 9
                        y: 5
                        width: parent.width - 18
                        text: modelData
                        font: Typography.font(12.5)
                        color: Colors.textPrimary
                    }
                    HoverWash {
                        cornerRadius: 5
                    }
                    HoverHandler {
                        id: rowHover
                    }
                    TapHandler {
                        onTapped: form.reporter.chooseRow(index)
                    }
                    FocusRing {
                        anchors.margins: 0
                        cornerRadius: 5
                        shown: reasonRow.activeFocus || (form.keysFromHost && reasonRow.highlighted && reasonRow.enabled)
                    }
                    ToolTip.text: KeyNames.keyHelp(qsTr("Send"), KeyNames.returnKey)
                    ToolTip.visible: reasonRow.highlighted && form.showsKeys && !form.reporter.showsNote && rowHover.hovered
                    ToolTip.delay: 700
                }
            }
        }
        Column {
            objectName: "reportNote"
            visible: form.reporter ? form.reporter.showsNote : false
            width: parent.width
            topPadding: 6
            spacing: 4
            Rectangle {
                width: parent.width
                height: Math.max(3, Math.min(5, note.lineCount)) * Typography.fontLineHeight(12.5) + 14
                radius: 6
                color: Colors.sectionFill
                CardBorder {
                    radius: parent.radius
                    borderColor: Colors.separator
                }
                TextEdit {
                    id: note
                    objectName: "reportNoteField"
                    // A Tab stop that Tab and Shift+Tab leave (a tab character is no use here).
                    activeFocusOnTab: true
                    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    x: 9
                    y: 7
                    width: parent.width - 18
                    height: parent.height - 14
                    clip: true
                    wrapMode: TextEdit.Wrap
                    font: Typography.font(12.5)
                    color: Colors.textPrimary
                    enabled: !form.sending
                    text: form.reporter ? form.reporter.note : ""
                    onTextChanged: if (form.reporter && form.reporter.note !== text) form.reporter.note = text
                    Accessible.name: qsTr("What\u2019s wrong? Optional")
                    Keys.onReturnPressed: event => {
                        if (!(event.modifiers & Qt.ShiftModifier)) {
                            form.reporter.sendNote()
                            event.accepted = true
                        } else {
                            event.accepted = false
                        }
                    }
                    Keys.onEscapePressed: form.reporter.leaveNote()
                    Text {
                        visible: note.text.length === 0
                        text: qsTr("What\u2019s wrong? Optional, up to 500 characters")
                        font: note.font
                        color: Colors.textTertiary
                    }
                }
            }
            Text {
                objectName: "reportNoteCounter"
                anchors.right: parent.right
                text: form.reporter ? form.reporter.noteCounter : ""
                font: Typography.monospacedFont(10.5)
                color: Colors.textTertiary
            }
        }
        Item {
            objectName: "reportFailure"
            visible: form.reporter ? form.reporter.showsFailure : false
            width: parent.width
            height: visible ? failureBox.height + 8 : 0
            Rectangle {
                id: failureBox
                y: 8
                width: parent.width
                height: Math.max(failureText.implicitHeight, retry.implicitHeight) + 18
                radius: 6
                color: Colors.sectionFill
                CardBorder {
                    radius: parent.radius
                    borderColor: Colors.separator
                }
                SymbolIcon {
                    id: failureMark
                    x: 11
                    anchors.verticalCenter: parent.verticalCenter
                    name: "exclamationmark.circle"
                    size: 12
                    color: Colors.danger
                    Accessible.ignored: true
                }
                Text {
                    id: failureText
                    anchors.left: failureMark.right
                    anchors.leftMargin: 8
                    anchors.right: retry.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Couldn\u2019t send the report. Check your connection, then try once more.")
                    font: Typography.font(12)
                    color: Colors.textPrimary
                    wrapMode: Text.Wrap
                }
                ReviewButtonStyle {
                    id: retry
                    objectName: "reportTryAgain"
                    anchors.right: parent.right
                    anchors.rightMargin: 11
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Try Again")
                    size: "small"
                    enabled: !form.sending
                    onClicked: form.reporter.confirmFocused()
                }
            }
        }
        Item {
            width: parent.width
            height: Math.max(privacy.implicitHeight, footerButtons.implicitHeight) + 9
            Text {
                id: privacy
                objectName: "reportPrivacy"
                y: 9
                width: parent.width - footerButtons.implicitWidth - 8
                text: form.reporter ? form.reporter.privacyLine : ""
                font: Typography.font(11)
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(15.4 / 11, 11)
                color: Colors.textTertiary
                wrapMode: Text.Wrap
            }
            Row {
                id: footerButtons
                anchors.right: parent.right
                y: 9
                spacing: 8
                readonly property bool noteShown: form.reporter ? form.reporter.showsNote : false
                ReviewButtonStyle {
                    objectName: "reportBack"
                    visible: footerButtons.noteShown
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Back")
                    size: "small"
                    enabled: !form.sending
                    help: form.showsKeys ? KeyNames.keyHelp(text, qsTr("Esc")) : ""
                    onClicked: form.reporter.leaveNote()
                }
                ReviewButtonStyle {
                    objectName: "reportSend"
                    visible: footerButtons.noteShown
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Send")
                    isProminent: true
                    size: "draft"
                    enabled: !form.sending
                    help: form.showsKeys ? KeyNames.keyHelp(text, KeyNames.returnKey) : ""
                    onClicked: form.reporter.sendNote()
                }
                ReviewButtonStyle {
                    objectName: "reportCancel"
                    visible: !footerButtons.noteShown
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Cancel")
                    size: "small"
                    help: form.showsKeys ? KeyNames.keyHelp(text, qsTr("Esc")) : ""
                    onClicked: form.cancel()
                }
            }
        }
    }
}
