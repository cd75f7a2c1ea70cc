import QtQuick
import Parlavent

// The review popup's scrolled list: the cards keyed by row, the placeholders of fixes still on
// their way, the broken-off row and the notes below the cards. It fills at most the room the
// popup leaves it and scrolls a focused card into view.
Flickable {
    id: list
    objectName: "cardList"
    required property SuggestionsViewModel model
    required property QtObject cardList  // the model's cards keyed by row
    required property real room  // the height the popup leaves the list; 0 or less: no cap
    required property int focusedCardIndex
    required property bool awaitsFirstFocus
    required property ReviewStream stream
    required property ReviewStatus status
    required property ReviewNotes notes
    required property ReviewReports reports
    required property ReviewWriteBack writeBack
    required property ReviewAccepting accepting
    required property ReviewSpeech speech
    signal focusRequested(int index)
    signal reportRequested(int index)


    readonly property int cardCount: cardList.count

    // Scrolls the card at the index into view, if there is one.
    function scrollToCard(index) {
        const item = cardRepeater.itemAt(index)
        if (item)
            scrollTo(item)
    }

    height: Math.max(0, Math.min(contentHeight, room > 0 ? room : contentHeight))
    contentHeight: listColumn.implicitHeight + (list.model.wholeSelection ? 0 : 10) + 10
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
        y: list.model.wholeSelection ? 0 : 10
        width: list.width - 20
        spacing: 8
        Repeater {
            id: cardRepeater
            model: list.cardList
            ReviewCard {
                required property var cardData
                required property int index
                objectName: "review.card." + index
                width: listColumn.width
                card: cardData
                proposals: list.model.wholeSelection
                fadesIn: list.model.wholeSelection
                isFocused: list.focusedCardIndex === index
                           || (index === 0 && list.awaitsFirstFocus && list.focusedCardIndex < 0)
                canSpeak: list.speech.available
                isSpeaking: list.speech.speakingText.length > 0 && list.speech.speakingText === cardData.replacement
                offersReport: list.reports.offersReports
                reporter: cardData.id === list.reports.reporterRowID ? list.reports.reporter : null
                Accessible.role: Accessible.ListItem
                Accessible.name: cardData.accessibleLabel
                Accessible.description: cardData.accessibleValue
                Accessible.onPressAction: cardData.problem === "stale" ? list.model.recheck()
                                                                      : list.accepting.accept(index)
                onFocusRequested: list.focusRequested(index)
                onAccept: list.accepting.accept(index)
                onSkip: list.accepting.skip(index)
                onRecheck: list.model.recheck()
                onReport: list.reportRequested(index)
                onCancelReport: list.reports.backOut()
                onSpeak: list.speech.speak(cardData.replacement)
                onSignIn: list.model.signIn(false)
            }
        }
        Repeater {
            model: list.model.placeholderCount
            ReviewCardPlaceholder {
                id: placeholderCard
                required property int index
                readonly property int listIndex: list.cardCount + index
                readonly property bool shown: list.model.awaitsProposals || list.stream.isArriving
                readonly property bool standsForStatus: index === 0 && shown
                objectName: standsForStatus ? "review.status.loading" : "placeholder"
                width: listColumn.width
                text: list.model.wholeSelection ? list.model.checkedTextOrEmpty
                                                : "They will review the revised contract with legal by Friday."
                struck: list.model.wholeSelection
                        ? "" : "They will be review the revised contract with legal by Friday."
                isFocused: list.model.wholeSelection && listIndex === 0
                opacity: shown ? 1 : 0
                Behavior on opacity {
                    enabled: !Motion.drawsStill
                    SequentialAnimation {
                        PauseAnimation {
                            duration: Math.max(0, 50 * (list.cardCount + list.model.placeholderCount - 1 - placeholderCard.listIndex))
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
                Accessible.name: standsForStatus ? list.status.title : ""
                Accessible.description: standsForStatus ? list.status.detail : ""
            }
        }
        BrokeOffRow {
            visible: list.stream.brokeOff
            width: listColumn.width
            brokeOffTitle: qsTr("Couldn\u2019t finish this check")
            onTryAgain: list.model.recheck()
        }
        ReviewNote {
            objectName: "copiedNote"
            visible: list.writeBack.copiedNoteText.length > 0
            width: listColumn.width
            text: list.writeBack.copiedNoteText
            systemImage: "doc.on.clipboard"
        }
        ReviewNote {
            objectName: "leftOutNote"
            visible: list.notes.leftOut.length > 0
            width: listColumn.width
            text: list.notes.leftOut
            systemImage: "tablecells"
        }
        ReviewNote {
            objectName: "sameFixesNote"
            visible: list.notes.sameFixes.length > 0
            width: listColumn.width
            text: list.notes.sameFixes
            systemImage: "equal.circle"
        }
    }
}
