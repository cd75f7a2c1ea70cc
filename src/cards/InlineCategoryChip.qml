import QtQuick
import Parlavent

// The small coloured label of an issue row: Tone, Spelling or Grammar.
Pill {
    property string category: "grammar" // grammar, tone
    property bool spelling: false
    readonly property bool isTone: category === "tone"

    text: isTone ? qsTr("Tone") : spelling ? qsTr("Spelling") : qsTr("Grammar")
    size: 10
    weight: Font.DemiBold
    foreground: isTone ? Colors.toneInk : Colors.issueInk
    fill: isTone ? Colors.slateTint : Colors.issueTint
    hasBorder: false
    horizontalPadding: 6
    verticalPadding: 1
    radius: 4
}
