import QtQuick
import Parlavent

// The whole content of the review popup: the card layout (SuggestionsHeader, read line, notes,
// source, tone, the user's text, SuggestionsList with the cards, SuggestionsFooter, the
// auto-check offer) or a status section, the focus of the cards, every key of the popup and the
// spoken announcements. It reads the review model and calls its actions; the three ways out go
// to the window as signals.
FocusScope {
    id: root
    required property SuggestionsViewModel model
    signal returnToField()
    signal closeRequested()
    signal changeSource()

    property int focusedCardIndex: -1
    property bool isMissedReportFocused: false
    property bool awaitsFirstFocus: true
    // The cards keyed by row: a change of the review updates, inserts or removes single cards, so
    // the views of the others (a report note being typed) stay as they are.
    readonly property QtObject cardList: model.cardList
    readonly property int cardCount: cardList.count
    readonly property bool isReady: status.displayCase === "ready"
    // The model's report, followed through its own properties (its phase changes without the model).
    // The parts of the review its sections read whole.
    readonly property ReviewRows rows: model.rows
    readonly property ReviewAccepting accepting: model.accepting
    readonly property ReviewStream stream: model.stream
    readonly property ReviewReports reports: model.reports
    readonly property ReviewSpeech speech: model.speech
    readonly property ReviewStatus status: model.status
    readonly property QtObject reporter: reports.reporter
    readonly property string reportPhase: reporter ? reporter.phaseName : ""
    readonly property bool reportOpen: reporter !== null && reporter.isOpen
    readonly property bool showsMissedReport: reporter !== null && reportPhase !== "refused"
    readonly property string refusedReportText: reportPhase === "refused" ? reporter.phaseMessage : ""
    readonly property bool showsAcceptAll: status.offersAcceptAll && !reportOpen && accepting.acceptedAllCount === 0
    readonly property bool showsAcceptedLine: !reportOpen && accepting.acceptedAllCount > 0
    property int lastCount: 0
    property string lastCase: ""
    // The display state with the failure's title: a new failure is a new state. Read from the
    // status itself: the review's change reaches the handlers before the bindings on the status.
    function stateKey() {
        const shown = model.status.displayCase
        return shown + (shown === "failure" ? "|" + model.status.title : "")
    }

    objectName: "suggestionsRoot"
    focus: true
    implicitWidth: 602
    implicitHeight: (model.showsCards ? cardLayout.fixedHeight + list.contentHeight : statusLoader.height) + 2
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Suggestions")

    // --- Focus and announcements ---

    function settleFirstFocus() {
        if (model.status.displayCase === "ready" && cardCount > 0) {
            if (focusedCardIndex < 0)
                Qt.callLater(() => {
                    if (root.isReady && root.cardCount > 0 && root.focusedCardIndex < 0)
                        root.focusedCardIndex = 0
                })
        } else {
            focusedCardIndex = -1
            awaitsFirstFocus = true
        }
    }
    function cardAt(index) {
        return index >= 0 && index < cardCount ? cardList.get(index) : null
    }
    // The card's report while it is not refused: what its keys act on.
    function openReportOn(index) {
        const card = cardAt(index)
        return card !== null && card.id === reports.reporterRowID && reportPhase.length > 0 && reportPhase !== "refused"
    }
    function reportCard(index) {
        focusedCardIndex = index
        model.reportCard(index)
    }
    onFocusedCardIndexChanged: {
        if (focusedCardIndex >= 0)
            awaitsFirstFocus = false
        if (reportOpen) {
            const card = cardAt(focusedCardIndex)
            const keeps = card !== null ? card.id === reports.reporterRowID
                                        : focusedCardIndex < 0 && reports.reporterRowID.length === 0
            if (!keeps)
                reports.backOut()
        }
        list.scrollToCard(focusedCardIndex)
    }
    onCardCountChanged: {
        const before = lastCount
        lastCount = cardCount
        // Read from the model: the list changes before the bindings on the model hear of it.
        if (model.status.displayCase !== "ready")
            return
        focusedCardIndex = focusedCardIndex < 0 || cardCount < 1 ? -1 : Math.min(focusedCardIndex, cardCount - 1)
        model.announceCountChange(before, cardCount)
    }
    Connections {
        target: root.model
        function onChanged() {
            const key = root.stateKey()
            if (key !== root.lastCase) {
                root.lastCase = key
                root.model.announceState()
                root.settleFirstFocus()
            }
        }
    }
    Component.onCompleted: {
        lastCount = cardCount
        lastCase = stateKey()
        model.announceState()
        settleFirstFocus()
        forceActiveFocus()
    }

    // --- Keys ---

    Keys.onPressed: event => {
        const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        const shift = (event.modifiers & Qt.ShiftModifier) !== 0
        const isReturn = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        event.accepted = true
        if (event.key === Qt.Key_Escape) {
            if (root.reportOpen)
                reports.backOut()
            else
                root.closeRequested()
        } else if (KeyNames.closesWindow(event.key, event.modifiers)) {
            root.closeRequested()
        } else if (ctrl && event.key === Qt.Key_Z) {
            if (accepting.acceptedAllCount > 0 && reporter === null)
                accepting.undoAcceptAll()
            else
                event.accepted = false
        } else if (ctrl && shift && isReturn) {
            if (model.showsCards && root.showsAcceptAll)
                accepting.acceptAll()
            else
                event.accepted = false
        } else if (root.isMissedReportFocused && !model.showsCards && reporter !== null) {
            if ((isReturn || event.key === Qt.Key_Space) && !ctrl)
                reporter.confirmFocused()
            else
                event.accepted = false
        } else if (model.showsCards && !ctrl) {
            event.accepted = root.cardKey(event.key, isReturn)
        } else {
            event.accepted = false
        }
    }
    // A key of the focused card; false when it is left to others (the report's note field).
    function cardKey(key, isReturn) {
        const index = focusedCardIndex
        const report = openReportOn(index) ? reporter : null
        const noting = report !== null && report.phaseName === "noting"
        if (key === Qt.Key_Up || key === Qt.Key_Down) {
            const step = key === Qt.Key_Up ? -1 : 1
            if (noting)
                return false
            if (report !== null)
                report.moveRowFocus(step)
            else
                focusedCardIndex = Math.max(0, Math.min(Math.max(index, 0) + step, Math.max(cardCount - 1, 0)))
            return true
        }
        if (isReturn || key === Qt.Key_Space) {
            if (report !== null) {
                if (noting && key === Qt.Key_Space)
                    return false
                report.confirmFocused()
                return true
            }
            if (index < 0 || index >= cardCount)
                return true
            if (rows.isStaleCard(index))
                model.recheck()
            else
                accepting.accept(index)
            return true
        }
        if (key === Qt.Key_Delete || key === Qt.Key_Backspace) {
            if (report !== null)
                return !noting
            if (index >= 0 && index < cardCount)
                accepting.skip(index)
            return true
        }
        return false
    }

    // --- The frame ---

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
    }

    // --- The card layout ---

    Column {
        id: cardLayout
        objectName: "cardLayout"
        visible: root.model.showsCards
        x: 1
        y: 1
        width: 600
        // Everything but the scrolled list.
        readonly property real fixedHeight: header.height + readLine.height + mixedNote.height + source.height
                                            + tone.height + divider.height + listPadding.height + footerRule.height
                                            + bottomBar.height + autoCheck.height

        SuggestionsHeader {
            id: header
            width: parent.width
            model: root.model
            stream: root.stream
            status: root.status
            profileSwitch: profileSwitchComponent
            onCloseRequested: root.closeRequested()
        }
        Item {
            id: readLine
            width: parent.width
            height: root.model.readLine >= 0 ? 2 + 8 : 0
            visible: height > 0
            ReadLine {
                width: parent.width
                height: 2
                fraction: Math.max(0, root.model.readLine)
            }
        }
        Item {
            id: mixedNote
            width: parent.width
            height: visible ? mixedNoteView.implicitHeight + 4 : 0
            visible: root.model.notes.mixed.length > 0
            ReviewNote {
                id: mixedNoteView
                objectName: "mixedNote"
                x: 14
                y: -4
                width: parent.width - 28
                text: root.model.notes.mixed
                systemImage: "square.split.2x2"
            }
        }
        Item {
            id: source
            width: parent.width
            readonly property var bar: root.model.sourceBar
            height: bar.shown ? 18 + 10 : 0
            visible: bar.shown
            Skeleton {
                x: 14
                active: source.bar.skeleton
                ReviewSourceBar {
                    model: source.bar.model || ""
                    tail: source.bar.tail || ""
                }
            }
        }
        Item {
            id: tone
            width: parent.width
            readonly property var reading: root.model.toneLine
            readonly property bool shown: reading.labels !== undefined
            height: shown ? toneView.implicitHeight + 10 : 0
            visible: shown
            Skeleton {
                x: 14
                width: parent.width - 28
                active: tone.reading.placeholder === true
                ToneLine {
                    id: toneView
                    width: tone.width - 28
                    tone: tone.reading
                    isEnabled: root.model.offersToneRewrite && tone.reading.placeholder !== true
                    onWayOut: label => root.model.wayOut(label)
                }
            }
        }
        Item {
            id: divider
            width: parent.width
            height: root.model.wholeSelection ? (yourText.visible ? yourText.implicitHeight : 0) : 1
            Rectangle {
                visible: !root.model.wholeSelection
                width: parent.width
                height: 1
                color: Colors.separator
            }
            YourTextStrip {
                id: yourText
                visible: root.model.wholeSelection && root.model.yourText.length > 0
                width: parent.width
                text: root.model.yourText
                label: qsTr("Your text")
                lineLimit: 6
                isSpeaking: root.speech.speakingText.length > 0 && root.speech.speakingText === text
                speakMissing: root.speech.missingVoice(text)
                onSpeak: root.speech.speak(text)
            }
        }
        Item {
            id: listPadding
            width: 1
            height: 0
        }
        SuggestionsList {
            id: list
            width: parent.width
            model: root.model
            cardList: root.cardList
            room: root.height - 2 - cardLayout.fixedHeight
            focusedCardIndex: root.focusedCardIndex
            awaitsFirstFocus: root.awaitsFirstFocus
            stream: root.stream
            status: root.status
            notes: root.model.notes
            reports: root.reports
            writeBack: root.model.writeBack
            accepting: root.accepting
            speech: root.speech
            onFocusRequested: index => root.focusedCardIndex = index
            onReportRequested: index => root.reportCard(index)
        }
        Rectangle {
            id: footerRule
            width: parent.width
            height: 1
            color: Colors.separator
        }
        SuggestionsFooter {
            id: bottomBar
            width: parent.width
            model: root.model
            rows: root.rows
            accepting: root.accepting
            reportOpen: root.reportOpen
            showsAcceptedLine: root.showsAcceptedLine
            showsAcceptAll: root.showsAcceptAll
            onReturnToField: root.returnToField()
        }
        Item {
            id: autoCheck
            width: parent.width
            height: autoCheckLoader.active ? autoCheckLoader.height : 0
            Loader {
                id: autoCheckLoader
                width: parent.width
                active: root.model.showsCards && root.model.autoCheckFace.length > 0
                sourceComponent: autoCheckComponent
            }
        }
    }

    // --- The status sections ---

    Loader {
        id: statusLoader
        objectName: "statusSection"
        x: 1
        y: 1
        width: 600
        active: !root.model.showsCards
        visible: active
        // A new case of the state replaces the section, which fades in afresh.
        sourceComponent: !active ? null
                         : root.status.displayCase === "loading" ? loadingSection
                         : root.status.displayCase === "failure" ? failureSection
                         : root.showsMissedReport ? missedReportSection : cleanSection
    }

    Component {
        id: loadingSection
        FadeIn {
            width: 600
            ReviewStatusView {
                width: 600
                kind: "loading"
                title: root.status.title
                detail: root.status.detail
            }
        }
    }
    Component {
        id: failureSection
        FadeIn {
            width: 600
            Loader {
                width: 600
                sourceComponent: root.status.failureCode === 5 ? updateSection
                                 : root.status.failureCode === 2 ? signInSection : failureStatus
            }
        }
    }
    Component {
        id: updateSection
        UpdateCard {
            width: 600
            message: root.status.updateMessage
            onUpdate: root.model.update()
        }
    }
    Component {
        id: signInSection
        SignInCard {
            width: 600
            ended: root.status.signInEnded
            ownKey: root.status.signInOwnKey
            onSignIn: root.model.signIn(ended)
            onNotNow: root.closeRequested()
        }
    }
    Component {
        id: failureStatus
        Item {
            width: 600
            implicitHeight: Math.max(failureView.implicitHeight, failureSwitch.height + 12)
            ReviewStatusView {
                id: failureView
                width: 600 - (failureSwitch.active ? failureSwitch.width + 10 : 0)
                kind: "failure"
                title: root.status.title
                detail: root.status.detail
                actions: root.status.actions
                onActionRun: title => root.status.runAction(title)
            }
            Loader {
                id: failureSwitch
                active: root.model.showsProfileSwitch
                x: 600 - 10 - width
                y: 12
                sourceComponent: profileSwitchComponent
            }
        }
    }
    Component {
        id: cleanSection
        FadeIn {
            width: 600
            Column {
                width: 600
                Item {
                    width: 600
                    height: Math.max(cleanView.implicitHeight, cleanSwitch.height + 12)
                    ReviewStatusView {
                        id: cleanView
                        width: 600 - (cleanSwitch.active ? cleanSwitch.width + 10 : 0)
                        kind: "clean"
                        title: root.status.title
                        detail: root.status.detail
                    }
                    Loader {
                        id: cleanSwitch
                        active: root.model.showsProfileSwitch
                        x: 600 - 10 - width
                        y: 12
                        sourceComponent: profileSwitchComponent
                    }
                }
                Item {
                    readonly property var reading: root.model.toneLine
                    visible: reading.labels !== undefined && reading.placeholder !== true
                    width: 600
                    height: visible ? cleanTone.implicitHeight + 12 : 0
                    ToneLine {
                        id: cleanTone
                        x: 16
                        width: 600 - 32
                        tone: parent.reading
                        isEnabled: root.model.offersToneRewrite
                        onWayOut: label => root.model.wayOut(label)
                    }
                }
                ReportNotice {
                    visible: root.refusedReportText.length > 0
                    x: 16
                    width: 600 - 32
                    text: root.refusedReportText
                }
                Item {
                    visible: root.refusedReportText.length === 0 && root.status.offersMissedReport
                    width: 600
                    height: visible ? missed.implicitHeight - 10 + 12 : 0
                    QuietReportButton {
                        id: missed
                        objectName: "Missed something?"
                        x: 37
                        y: -10
                        title: qsTr("Missed something?")
                        onAction: root.model.reportMissed()
                    }
                }
                Loader {
                    width: 600
                    active: root.model.autoCheckFace.length > 0
                    sourceComponent: autoCheckComponent
                }
            }
        }
    }
    Component {
        id: missedReportSection
        Item {
            id: missedBox
            objectName: "missedReportBox"
            width: 600
            implicitHeight: box.height + 20
            Component.onCompleted: root.isMissedReportFocused = true
            Component.onDestruction: root.isMissedReportFocused = false
            Accessible.role: Accessible.Grouping
            Rectangle {
                id: box
                x: 10
                y: 10
                width: 580
                height: (thanksShown ? thanks.implicitHeight : reasons.implicitHeight) + 26
                readonly property bool thanksShown: root.reporter !== null && root.reporter.phaseName === "sent"
                radius: 8
                color: Colors.panelInsetFill
                CardBorder {
                    radius: parent.radius
                    borderColor: Colors.accent
                }
                ReportThanks {
                    id: thanks
                    visible: box.thanksShown
                    x: 13
                    y: 13
                    width: parent.width - 26
                    text: box.thanksShown ? root.reporter.phaseMessage : ""
                }
                ReportReasons {
                    id: reasons
                    visible: !box.thanksShown
                    x: 13
                    y: 13
                    width: parent.width - 26
                    reporter: root.reporter
                    showsKeys: true
                    onCancel: root.reports.backOut()
                    onSignIn: root.model.signIn(false)
                }
            }
        }
    }
    Component {
        id: autoCheckComponent
        AutoCheckStrip {
            width: 600
            offer: root.model.autoCheckFace
            hasFixes: root.model.autoCheckHasFixes
            onTurnOn: root.model.turnOnAutoCheck()
            onNotNow: root.model.declineAutoCheck()
        }
    }
    Component {
        id: profileSwitchComponent
        ProfileSwitch {
            review: root.model
            name: root.model.profileName
            menuTitle: qsTr("Check again with")
        }
    }
}
