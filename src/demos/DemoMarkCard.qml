import QtQml
import Parlavent

// The card of one clicked underline as the demos show it: the mark card's own view over one fix
// that goes nowhere. Accept, Skip and Close only tell the demo.
InlineMarkCardView {
    id: markCard
    // The fix: `original` between `before` and `after` becomes `replacement`.
    property string before
    property string original
    property string replacement
    property string after
    // The checking source's label ("Engine", or the provider and model).
    property string source
    property bool spelling: true
    signal accepted()
    signal skipped()
    signal closed()

    closeTakesFocus: true

    model: QtObject {
        readonly property int focusedRow: 0
        readonly property QtObject reporterObject: null
        readonly property var rows: [{
                index: 0,
                total: 1,
                category: "grammar",
                spelling: markCard.spelling,
                provenance: markCard.source,
                focused: true,
                hasRuns: true,
                runs: [{kind: "kept", text: markCard.before}, {kind: "takenOut", text: markCard.original},
                    {kind: "putIn", text: markCard.replacement}, {kind: "kept", text: markCard.after}],
                before: markCard.before,
                replacement: markCard.replacement,
                after: markCard.after,
                oldSentence: markCard.before + markCard.original + markCard.after,
                newSentence: markCard.before + markCard.replacement + markCard.after,
                label: qsTr("%1 1 of 1: replace %2 with %3").arg(markCard.spelling ? qsTr("Spelling") : qsTr("Grammar"))
                    .arg(markCard.original).arg(markCard.replacement),
                identifier: "demo.markCard.issue",
                readLabel: qsTr("Read fix %1 aloud").arg(1)
            }]
        function acceptKey(keys) { return "" }
        function skipKey(keys) { return "" }
        function underlineStepKeys(keys) { return "" }
        function acceptRow(row) { markCard.accepted() }
        function skipRow(row) { markCard.skipped() }
        function focusRow(row) {}
        function reportRow(row) {}
        function addRowToDictionary(row) {}
        function cancelReport() {}
        function close() { markCard.closed() }
    }
}
