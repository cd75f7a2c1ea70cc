import QtQuick
import QtQuick.Controls
import Parlavent

// The Translate card of editable text: the direction, the count, the writing profile and the
// spinner in the header; the source line; the selected text; the proposals as cards stepped with
// the arrows, Return writing the focused one back; placeholders for those still expected; the
// broke-off row; and the footer with the write-back note and "Return to text", or the report's
// hint while a report is open. It keeps only the keyboard focus of its own.
FocusScope {
    id: translateCard
    objectName: "translateProposalCard"
    property QtObject model
    property var actions
    // The position (in the shown list) of the focused row; -1 for none.
    property int focusedIndex: -1
    // Until a row is first focused, row 0 is drawn as focused.
    property bool awaitsFirstFocus: true
    readonly property var rows: model.proposals.rows
    readonly property int shownCount: rows.length
    readonly property bool ready: model.stateName === "ready"
    readonly property bool arriving: model.proposals.isArriving
    readonly property QtObject reporter: model.reports.reporter

    implicitWidth: 600
    implicitHeight: column.implicitHeight
    focus: true

    function rowAt(position) {
        return position >= 0 && position < rows.length ? rows[position] : null
    }
    // The row the keys act on: the focused one, or row 0 while it is drawn as focused.
    function actingPosition() {
        return focusedIndex >= 0 ? focusedIndex : awaitsFirstFocus ? 0 : -1
    }
    // The open report sits on that row and is not refused: the row's keys go to its reasons.
    function reportOn(position) {
        const row = rowAt(position)
        return row !== null && model.reports.active && row.index === model.reports.index
    }
    function settleFocus() {
        if (focusedIndex < 0 && shownCount > 0)
            focusedIndex = 0
    }
    function reportRow(position) {
        const row = rowAt(position)
        if (row === null)
            return
        focusedIndex = position
        model.startReport(row.index)
    }

    onFocusedIndexChanged: {
        if (focusedIndex >= 0)
            awaitsFirstFocus = false
        if (model.reports.open) {
            const row = rowAt(focusedIndex)
            if (row === null || row.index !== model.reports.index)
                model.closeReport()
        }
        list.scrollToRow(focusedIndex)
    }
    onShownCountChanged: focusedIndex = focusedIndex < 0 || shownCount < 1 ? -1 : Math.min(focusedIndex, shownCount - 1)
    onArrivingChanged: if (arriving) settleFocus()
    Connections {
        target: translateCard.model
        function onStateChanged() {
            if (translateCard.ready) {
                translateCard.settleFocus()
                translateCard.model.proposals.announce()
            }
        }
        function onEditProfilesRequested() {
            translateCard.actions.openSettings("profile")
        }
    }
    Component.onCompleted: {
        if (ready) {
            settleFocus()
            model.proposals.announce()
        }
    }

    Keys.onPressed: event => {
        const isReturn = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        const position = actingPosition()
        if (event.key === Qt.Key_Escape) {
            if (model.reports.open)
                model.closeReport()
            else
                actions.close()
        } else if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            const step = event.key === Qt.Key_Up ? -1 : 1
            if (reportOn(position))
                reporter.moveRowFocus(step)
            else
                focusedIndex = shownCount < 1 ? 0 : Math.max(0, Math.min(Math.max(focusedIndex, 0) + step, shownCount - 1))
        } else if (isReturn) {
            if (reportOn(position))
                reporter.confirmFocused()
            else if (rowAt(position) !== null)
                model.proposals.replace(rowAt(position).index)
        } else {
            event.accepted = false
            return
        }
        event.accepted = true
    }

    Column {
        id: column
        width: translateCard.width

        // Header: direction, count, profile, spinner.
        Item {
            id: header
            width: parent.width
            height: headerRow.implicitHeight + 20
            Row {
                id: headerRow
                x: 14
                y: 10
                spacing: 10
                DirectionRow {
                    anchors.verticalCenter: parent.verticalCenter
                    model: translateCard.model
                    bare: false
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(countText.implicitWidth, countReserve.implicitWidth)
                    height: countText.implicitHeight
                    Text {
                        id: countText
                        objectName: "translateCount"
                        text: translateCard.model.proposals.countLabel
                        font: Typography.monospacedFont(12)
                        color: Colors.textSecondary
                        readonly property string help: translateCard.shownCount > 0
                                                       ? KeyNames.keyHelp(qsTr("Previous or next"), "\u2191 \u2193") : ""
                        ToolTip.text: help
                        ToolTip.visible: help.length > 0 && countHover.hovered
                        ToolTip.delay: 700
                        HoverHandler {
                            id: countHover
                        }
                    }
                    // Holds the width the count will take, so the header does not shift.
                    Text {
                        id: countReserve
                        visible: false
                        text: translateCard.model.proposals.countReserve
                        font: Typography.monospacedFont(12)
                    }
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: profileSwitch.width - 4
                    height: profileSwitch.height
                    ProfileSwitch {
                        id: profileSwitch
                        objectName: "translateProfileSwitch"
                        x: -4
                        review: translateCard.model.menus
                        name: translateCard.model.profileName
                        menuTitle: qsTr("Check again with")
                    }
                }
            }
            ReviewSpinner {
                objectName: "translateSpinner"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: headerRow.verticalCenter
                isBusy: translateCard.model.proposals.isStreaming
                failed: translateCard.model.proposals.brokeOff
            }
        }

        // Source line.
        Item {
            width: parent.width
            height: sourceLine.implicitHeight + 10
            Row {
                id: sourceLine
                objectName: "translateSourceLine"
                x: 14
                spacing: 7
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Source %1").arg(shownNumber.visible ? "Parlavent " + shownNumber.text : "Parlavent")
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Source")
                    font: Typography.font(11.5)
                    color: Colors.textTertiary
                    Accessible.ignored: true
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "cloud"
                    size: 8.5
                    weight: Font.DemiBold
                    color: Colors.textSecondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Parlavent"
                    font: Typography.font(11.5, Font.DemiBold)
                    color: Colors.textPrimary
                    Accessible.ignored: true
                }
                Text {
                    id: shownNumber
                    objectName: "translateSourceCount"
                    visible: !translateCard.model.isReadOnly && translateCard.model.hasShownResult
                    anchors.verticalCenter: parent.verticalCenter
                    text: translateCard.shownCount
                    font: Typography.monospacedFont(11.5)
                    color: Colors.textSecondary
                    Accessible.ignored: true
                }
            }
        }

        YourTextStrip {
            id: yourText
            objectName: "translateYourText"
            width: parent.width
            text: translateCard.model.selectedText
            label: translateCard.model.proposals.yourTextLabel
            lineLimit: 6
            isSpeaking: translateCard.model.speakingText.length > 0 && translateCard.model.speakingText === text
            speakMissing: translateCard.model.missingVoice(text, translateCard.model.sourceLanguage)
            onSpeak: translateCard.model.speak(text, translateCard.model.sourceLanguage)
        }

        // The proposals.
        Flickable {
            id: list
            objectName: "translateList"
            width: parent.width
            height: Math.min(contentHeight, 460)
            contentHeight: listColumn.implicitHeight + 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            // While a new translation loads, the old proposals stay, dimmed and out of reach.
            opacity: translateCard.model.proposals.isRefreshing ? 0.45 : 1
            enabled: !translateCard.model.proposals.isRefreshing
            Behavior on opacity {
                enabled: !Motion.drawsStill
                NumberAnimation {
                    duration: 160
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.arrivalCurve
                }
            }

            function scrollToRow(position) {
                const item = rowRepeater.itemAt(position)
                if (!item)
                    return
                const top = item.y
                const bottom = top + item.height
                if (top < contentY)
                    contentY = top
                else if (bottom > contentY + height)
                    contentY = Math.min(bottom - height, contentHeight - height)
            }

            Column {
                id: listColumn
                x: 10
                width: list.width - 20
                spacing: 8
                Repeater {
                    id: rowRepeater
                    model: translateCard.rows
                    ReviewCard {
                        required property var modelData
                        required property int index
                        objectName: "translate.card." + index
                        width: listColumn.width
                        card: modelData
                        proposals: true
                        highlightsChanges: false
                        fadesIn: true
                        isFocused: translateCard.focusedIndex === index
                                   || (index === 0 && translateCard.awaitsFirstFocus && translateCard.focusedIndex < 0)
                        canSpeak: true
                        isSpeaking: translateCard.model.speakingText.length > 0
                                    && translateCard.model.speakingText === modelData.replacement
                        offersReport: translateCard.ready
                        reporter: modelData.index === translateCard.model.reports.index ? translateCard.reporter : null
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.accessibleLabel
                        Accessible.onPressAction: translateCard.model.proposals.replace(modelData.index)
                        onFocusRequested: translateCard.focusedIndex = index
                        onAccept: translateCard.model.proposals.replace(modelData.index)
                        onRecheck: translateCard.actions.close()
                        onReport: translateCard.reportRow(index)
                        onCancelReport: translateCard.model.closeReport()
                        onSpeak: translateCard.model.speak(modelData.replacement, modelData.language)
                        onSignIn: {
                            translateCard.model.status.signIn(false)
                            translateCard.actions.openSettings("account")
                        }
                    }
                }
                Repeater {
                    model: translateCard.model.proposals.placeholders
                    ReviewCardPlaceholder {
                        required property int index
                        readonly property int number: translateCard.shownCount + index
                        objectName: "translatePlaceholder." + number
                        width: listColumn.width
                        text: translateCard.model.selectedText
                        isFocused: number === 0
                        Accessible.role: Accessible.StaticText
                        Accessible.name: number === 0 ? qsTr("Translating with Parlavent") : ""
                        Accessible.ignored: number > 0
                    }
                }
                BrokeOffRow {
                    objectName: "translateBrokeOff"
                    visible: translateCard.model.proposals.brokeOff
                    width: listColumn.width
                    brokeOffTitle: qsTr("Couldn\u2019t finish this translation")
                    onTryAgain: translateCard.model.translate()
                }
            }
        }

        // Footer.
        Rectangle {
            width: parent.width
            height: 1
            color: Colors.separator
        }
        Item {
            id: footer
            width: parent.width
            height: (translateCard.model.reports.open ? hint.implicitHeight
                     : Math.max(note.visible ? note.implicitHeight : 0, returnLink.implicitHeight)) + 18
            Text {
                id: hint
                objectName: "translateReportHint"
                visible: translateCard.model.reports.open
                x: 14
                y: 9
                text: qsTr("Picking a reason sends it.")
                font: Typography.font(11.5)
                color: Colors.textTertiary
            }
            Text {
                id: note
                objectName: "translateWriteBackNote"
                visible: !translateCard.model.reports.open && text.length > 0
                x: 14
                y: 9
                width: footer.width - 28 - returnLink.implicitWidth - 7
                text: translateCard.model.proposals.writeBackNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Typography.font(11.5)
                color: Colors.textTertiary
            }
            SettingsLink {
                id: returnLink
                objectName: "translateReturnToText"
                visible: !translateCard.model.reports.open
                anchors.right: parent.right
                anchors.rightMargin: 14
                y: 9
                text: qsTr("Return to text")
                size: 11.5
                Accessible.description: qsTr("Returns focus to the text you selected. The card stays open.")
                onClicked: translateCard.actions.returnToText()
            }
        }
    }
}
