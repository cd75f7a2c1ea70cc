import QtQuick
import Parlavent

// The proposal cards of a demo review or translation, as the review popup draws them, the first
// one focused; nothing in them acts.
Column {
    id: cardsView
    property string original
    property var replacements: []
    property string scope: "sentence" // or "wholeSelection"
    property bool highlightsChanges: true
    readonly property var cards: DemoPictures.cards(original, replacements, scope)

    leftPadding: 10
    rightPadding: 10
    bottomPadding: 10
    spacing: 8
    Repeater {
        model: cardsView.cards.length
        ReviewCard {
            required property int index
            objectName: "demoCard"
            width: cardsView.width - 20
            card: cardsView.cards[index]
            proposals: cardsView.scope === "wholeSelection"
            style: "popup"
            highlightsChanges: cardsView.highlightsChanges
            isFocused: index === 0
            canSpeak: true
        }
    }
}
