import QtQuick
import Parlavent

// The whole content of the review popup: the card layout (header, read line, notes, source,
// tone, the user's text, the cards, the bottom bar, the auto-check offer) or a status section,
// the focus of the cards, every key of the popup and the spoken announcements. It reads the
// review model and calls its actions; the three ways out go to the window as signals.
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
    readonly property bool isReady: model.displayCase === "ready"
    // The model's report, followed through its own properties (its phase changes without the model).
    readonly property QtObject reporter: model.reporter
    readonly property string reportPhase: reporter ? reporter.phaseName : ""
    readonly property bool reportOpen: reporter !== null && reporter.isOpen
    readonly property bool showsMissedReport: reporter !== null && reportPhase !== "refused"
    readonly property string refusedReportText: reportPhase === "refused" ? reporter.phaseMessage : ""
    readonly property bool showsAcceptAll: model.offersAcceptAll && !reportOpen && model.acceptedAllCount === 0
    readonly property bool showsAcceptedLine: !reportOpen && model.acceptedAllCount > 0
    property int lastCount: 0
    property string lastCase: ""
    // The display state with the failure's title: a new failure is a new state.
    readonly property string stateKey: model.displayCase + (model.displayCase === "failure" ? "|" + model.statusTitle : "")

    objectName: "suggestionsRoot"
    focus: true
    implicitWidth: 602
    implicitHeight: (model.showsCards ? cardLayout.fixedHeight + list.contentHeight : statusLoader.height) + 2
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Suggestions")

    // --- Focus and announcements ---

    function settleFirstFocus() {
        if (isReady && cardCount > 0) {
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
        return card !== null && card.id === model.reporterRowID && reportPhase.length > 0 && reportPhase !== "refused"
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
            const keeps = card !== null ? card.id === model.reporterRowID
                                        : focusedCardIndex < 0 && model.reporterRowID.length === 0
            if (!keeps)
                model.backOutOfReport()
        }
        const item = cardRepeater.itemAt(focusedCardIndex)
        if (item)
            list.scrollTo(item)
    }
    onCardCountChanged: {
        const before = lastCount
        lastCount = cardCount
        // Read from the model: the list changes before the bindings on the model hear of it.
        if (model.displayCase !== "ready")
            return
        focusedCardIndex = focusedCardIndex < 0 || cardCount < 1 ? -1 : Math.min(focusedCardIndex, cardCount - 1)
        model.announceCountChange(before, cardCount)
    }
    Connections {
        target: root.model
        function onChanged() {
            if (root.stateKey !== root.lastCase) {
                root.lastCase = root.stateKey
                root.model.announceState()
                root.settleFirstFocus()
            }
        }
    }
    Component.onCompleted: {
        lastCount = cardCount
        lastCase = stateKey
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
                model.backOutOfReport()
            else
                root.closeRequested()
        } else if (ctrl && event.key === Qt.Key_Z) {
            if (model.acceptedAllCount > 0 && model.reporter === null)
                model.undoAcceptAll()
            else
                event.accepted = false
        } else if (ctrl && shift && isReturn) {
            if (model.showsCards && root.showsAcceptAll)
                model.acceptAll()
            else
                event.accepted = false
        } else if (root.isMissedReportFocused && !model.showsCards && model.reporter !== null) {
            if ((isReturn || event.key === Qt.Key_Space) && !ctrl)
                model.reporter.confirmFocused()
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
        const report = openReportOn(index) ? model.reporter : null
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
            if (model.cardIsStale(index))
                model.recheck()
            else
                model.acceptCard(index)
            return true
        }
        if (key === Qt.Key_Delete || key === Qt.Key_Backspace) {
            if (report !== null)
                return !noting
            if (index >= 0 && index < cardCount)
                model.skipCard(index)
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

        Item {
            id: header
            objectName: "reviewHeader"
            width: parent.width
            height: 22 + 22
            Row {
                x: 14
                y: 12
                height: 22
                spacing: 10
                ReviewSpinner {
                    objectName: "headerSpinner"
                    visible: root.model.wholeSelection
                    anchors.verticalCenter: parent.verticalCenter
                    isBusy: root.model.awaitsProposals || root.model.isArriving
                    failed: root.model.displayCase === "failure" || root.model.brokeOff
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(headerTitle.implicitWidth, headerReserve.implicitWidth,
                                    titleSpinner.visible ? titleSpinner.width : 0)
                    height: 16
                    Text {
                        id: headerTitle
                        objectName: "headerTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.headerTitle
                        font: Typography.monospacedFont(12)
                        color: Colors.textSecondary
                        readonly property string help: root.model.awaitsProposals
                                                       ? "" : KeyNames.keyHelp(qsTr("Previous or next"), "\u2191 \u2193")
                    }
                    Text {
                        id: headerReserve
                        visible: false
                        text: root.model.headerReserve
                        font: Typography.monospacedFont(12)
                    }
                    ReviewSpinner {
                        id: titleSpinner
                        anchors.verticalCenter: parent.verticalCenter
                        visible: headerTitle.text.length === 0 && !root.model.wholeSelection
                        isBusy: visible
                    }
                }
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: root.model.showsProfileSwitch ? profileSwitchComponent : profileNameComponent
                }
            }
            CloseButton {
                objectName: "closeSuggestions"
                x: parent.width - 14 - width
                y: 12
                label: qsTr("Close suggestions")
                tint: Colors.textSecondary
                key: KeyNames.escape
                onClicked: root.closeRequested()
            }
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
            visible: root.model.mixedNoteText.length > 0
            ReviewNote {
                id: mixedNoteView
                objectName: "mixedNote"
                x: 14
                y: -4
                width: parent.width - 28
                text: root.model.mixedNoteText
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
                isSpeaking: root.model.speakingText.length > 0 && root.model.speakingText === text
                speakMissing: root.model.missingVoice(text)
                onSpeak: root.model.speak(text)
            }
        }
        Item {
            id: listPadding
            width: 1
            height: 0
        }
        Flickable {
            id: list
            objectName: "cardList"
            width: parent.width
            readonly property real room: root.height - 2 - cardLayout.fixedHeight
            height: Math.max(0, Math.min(contentHeight, room > 0 ? room : contentHeight))
            contentHeight: listColumn.implicitHeight + (root.model.wholeSelection ? 0 : 10) + 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            function scrollTo(item) {
                const top = item.mapToItem(listColumn, 0, 0).y + listColumn.y
                const bottom = top + item.height
                if (top < contentY)
                    contentY = top
                else if (bottom > contentY + height)
                    contentY = Math.min(bottom - height, contentHeight - height)
            }
            Column {
                id: listColumn
                x: 10
                y: root.model.wholeSelection ? 0 : 10
                width: list.width - 20
                spacing: 8
                Repeater {
                    id: cardRepeater
                    model: root.cardList
                    ReviewCard {
                        required property var cardData
                        required property int index
                        objectName: "review.card." + index
                        width: listColumn.width
                        card: cardData
                        proposals: root.model.wholeSelection
                        fadesIn: root.model.wholeSelection
                        isFocused: root.focusedCardIndex === index
                                   || (index === 0 && root.awaitsFirstFocus && root.focusedCardIndex < 0)
                        canSpeak: root.model.speakerAvailable
                        isSpeaking: root.model.speakingText.length > 0 && root.model.speakingText === cardData.replacement
                        offersReport: root.model.offersReports
                        reporter: cardData.id === root.model.reporterRowID ? root.reporter : null
                        Accessible.role: Accessible.ListItem
                        Accessible.name: cardData.accessibleLabel
                        Accessible.description: cardData.accessibleValue
                        Accessible.onPressAction: cardData.problem === "stale" ? root.model.recheck()
                                                                              : root.model.acceptCard(index)
                        onFocusRequested: root.focusedCardIndex = index
                        onAccept: root.model.acceptCard(index)
                        onSkip: root.model.skipCard(index)
                        onRecheck: root.model.recheck()
                        onReport: root.reportCard(index)
                        onCancelReport: root.model.backOutOfReport()
                        onSpeak: root.model.speak(cardData.replacement)
                        onSignIn: root.model.signIn(false)
                    }
                }
                Repeater {
                    model: root.model.placeholderCount
                    ReviewCardPlaceholder {
                        id: placeholderCard
                        required property int index
                        readonly property int listIndex: root.cardCount + index
                        readonly property bool shown: root.model.awaitsProposals || root.model.isArriving
                        readonly property bool standsForStatus: index === 0 && shown
                        objectName: standsForStatus ? "review.status.loading" : "placeholder"
                        width: listColumn.width
                        text: root.model.wholeSelection ? root.model.checkedTextOrEmpty
                                                        : "They will review the revised contract with legal by Friday."
                        struck: root.model.wholeSelection
                                ? "" : "They will be review the revised contract with legal by Friday."
                        isFocused: root.model.wholeSelection && listIndex === 0
                        opacity: shown ? 1 : 0
                        Behavior on opacity {
                            enabled: !Motion.drawsStill
                            SequentialAnimation {
                                PauseAnimation {
                                    duration: 50 * (root.cardCount + root.model.placeholderCount - 1 - placeholderCard.listIndex)
                                }
                                NumberAnimation {
                                    duration: 160
                                    easing.type: Easing.BezierSpline
                                    easing.bezierCurve: Motion.departureCurve
                                }
                            }
                        }
                        Accessible.role: Accessible.StaticText
                        Accessible.ignored: !standsForStatus
                        Accessible.name: standsForStatus ? root.model.statusTitle : ""
                        Accessible.description: standsForStatus ? root.model.statusDetailText : ""
                    }
                }
                BrokeOffRow {
                    visible: root.model.brokeOff
                    width: listColumn.width
                    brokeOffTitle: qsTr("Couldn\u2019t finish this check")
                    onTryAgain: root.model.recheck()
                }
                ReviewNote {
                    objectName: "copiedNote"
                    visible: root.model.copiedNoteText.length > 0
                    width: listColumn.width
                    text: root.model.copiedNoteText
                    systemImage: "doc.on.clipboard"
                }
                ReviewNote {
                    objectName: "leftOutNote"
                    visible: root.model.leftOutNoteText.length > 0
                    width: listColumn.width
                    text: root.model.leftOutNoteText
                    systemImage: "tablecells"
                }
                ReviewNote {
                    objectName: "sameFixesNote"
                    visible: root.model.sameFixesNoteText.length > 0
                    width: listColumn.width
                    text: root.model.sameFixesNoteText
                    systemImage: "equal.circle"
                }
            }
        }
        Rectangle {
            id: footerRule
            width: parent.width
            height: 1
            color: Colors.separator
        }
        Item {
            id: bottomBar
            objectName: "bottomBar"
            width: parent.width
            height: bottomContent.height + 18
            Item {
                id: bottomContent
                x: 14
                y: 9
                width: parent.width - 28
                height: root.reportOpen ? pickingLine.implicitHeight
                        : root.showsAcceptedLine ? undo.implicitHeight
                        : footer.wide ? footerButtons.implicitHeight
                        : footerNote.implicitHeight + 6 + footerButtons.implicitHeight
                Text {
                    id: pickingLine
                    objectName: "pickingLine"
                    visible: root.reportOpen
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Picking a reason sends it.")
                    font: Typography.font(11.5)
                    color: Colors.textTertiary
                }
                Row {
                    objectName: "acceptedLine"
                    visible: root.showsAcceptedLine
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 7
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark.circle.fill"
                        size: 13
                        color: Colors.success
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: "acceptedText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Typography.inflected(qsTr("^[%1 fix](inflect: true) accepted").arg(root.model.acceptedAllCount))
                        font: Typography.monospacedFont(12.5)
                        color: Colors.textPrimary
                    }
                }
                ReviewButtonStyle {
                    id: undo
                    objectName: "Undo"
                    visible: root.showsAcceptedLine
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Undo")
                    size: "draft"
                    help: KeyNames.keyHelp(text, "Ctrl+Z")
                    Accessible.name: qsTr("Undo accepting %1 fixes").arg(root.model.acceptedAllCount)
                    onClicked: root.model.undoAcceptAll()
                }
                Item {
                    id: footer
                    visible: !root.reportOpen && !root.showsAcceptedLine
                    anchors.fill: parent
                    readonly property bool wide: footerNote.text.length === 0
                                                 || footerNote.implicitWidth + 7 + footerButtons.implicitWidth <= width
                    Text {
                        id: footerNote
                        objectName: "footerNote"
                        visible: text.length > 0
                        width: footer.wide ? Math.min(implicitWidth, footer.width - footerButtons.implicitWidth - 7)
                                           : footer.width
                        y: footer.wide ? (footer.height - height) / 2 : 0
                        text: root.model.footerNote
                        font: Typography.font(11.5)
                        color: Colors.textTertiary
                        wrapMode: Text.Wrap
                    }
                    Row {
                        id: footerButtons
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        spacing: 7
                        SettingsLink {
                            objectName: "Return to text"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Return to text")
                            size: 11.5
                            readonly property string help: qsTr("Put the cursor back where it was, without closing this review")
                            Accessible.description: qsTr("Returns focus to the text you selected. The review stays open.")
                            onClicked: root.returnToField()
                        }
                        Loader {
                            anchors.verticalCenter: parent.verticalCenter
                            active: root.showsAcceptAll
                            visible: active
                            sourceComponent: FadeIn {
                                ReviewButtonStyle {
                                    objectName: "Accept all"
                                    text: qsTr("Accept all %1").arg(root.model.acceptableCardCount)
                                    size: "draft"
                                    help: KeyNames.keyHelp(qsTr("Accept all"), KeyNames.shiftCommandReturn)
                                    onClicked: root.model.acceptAll()
                                }
                            }
                        }
                    }
                }
            }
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
                         : root.model.displayCase === "loading" ? loadingSection
                         : root.model.displayCase === "failure" ? failureSection
                         : root.showsMissedReport ? missedReportSection : cleanSection
    }

    Component {
        id: loadingSection
        FadeIn {
            width: 600
            ReviewStatusView {
                width: 600
                kind: "loading"
                title: root.model.statusTitle
                detail: root.model.statusDetailText
            }
        }
    }
    Component {
        id: failureSection
        FadeIn {
            width: 600
            Loader {
                width: 600
                sourceComponent: root.model.failureCode === 5 ? updateSection
                                 : root.model.failureCode === 2 ? signInSection : failureStatus
            }
        }
    }
    Component {
        id: updateSection
        UpdateCard {
            width: 600
            message: root.model.updateMessage
            onUpdate: root.model.update()
        }
    }
    Component {
        id: signInSection
        SignInCard {
            width: 600
            ended: root.model.signInEnded
            ownKey: root.model.signInOwnKey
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
                title: root.model.statusTitle
                detail: root.model.statusDetailText
                actions: root.model.statusActions
                onActionRun: title => root.model.runStatusAction(title)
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
                        title: root.model.statusTitle
                        detail: root.model.statusDetailText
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
                    visible: root.refusedReportText.length === 0 && root.model.offersMissedReport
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
                readonly property bool thanksShown: root.model.reporter !== null && root.model.reporter.phaseName === "sent"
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
                    text: box.thanksShown ? root.model.reporter.phaseMessage : ""
                }
                ReportReasons {
                    id: reasons
                    visible: !box.thanksShown
                    x: 13
                    y: 13
                    width: parent.width - 26
                    reporter: root.model.reporter
                    showsKeys: true
                    onCancel: root.model.backOutOfReport()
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
    Component {
        id: profileNameComponent
        Text {
            objectName: "profileNameText"
            leftPadding: 8
            rightPadding: 8
            text: root.model.profileName
            textFormat: Text.PlainText
            font: Typography.font(12)
            color: Colors.textPrimary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
