import QtQuick
import QtQuick.Layouts
import Parlavent

// Where the user asks, read from its model (an AskModel): after a declined or off-topic question
// the explanation with its report (or the report itself), then the field with its send button
// and, before the first question, the mode's presets.
Column {
    id: area
    property QtObject model
    property var frame
    // Where the field's report keys (Up, Down, Return) and Escape go: a card with a second Ask
    // model (the chat summary) points them at the one whose report is open.
    property QtObject keysModel: model
    property var escapes: function () { area.model.dismiss() }
    readonly property bool busy: model !== null && (model.phaseName === "waiting" || model.phaseName === "streaming")
    readonly property bool blank: !model || model.draft.trim().length === 0
    readonly property var presets: !model || model.chatMode ? []
                                   : model.reading ? [["summarize", qsTr("Summarize"), "list.bullet.rectangle"],
                                                      ["simplify", qsTr("Explain simply"), "lightbulb"],
                                                      ["example", qsTr("Give an example"), "textformat.abc"]]
                                   : [["reply", qsTr("Write a reply"), "arrowshape.turn.up.left"],
                                      ["continue", qsTr("Continue"), "pencil.line"],
                                      ["summarize", qsTr("Summarize"), "list.bullet.rectangle"]]
    readonly property alias field: field

    spacing: 6

    AskProblem {
        width: area.width
        model: area.model
    }

    // The field, its presets and the send button.
    Rectangle {
        width: area.width
        height: fieldStack.implicitHeight + 10
        radius: 12
        color: Colors.fieldBackground
        border.color: Colors.controlBorder

        GridLayout {
            id: fieldStack
            x: 10
            y: 5
            width: parent.width - 15
            columns: area.model && area.model.hasAsked ? 2 : 1
            rowSpacing: 4
            columnSpacing: 6

            AskField {
                id: field
                objectName: "askField"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                text: area.model ? area.model.draft : ""
                placeholder: !area.model ? "" : area.model.chatMode ? qsTr("Ask about this chat…")
                             : area.model.hasAsked ? qsTr("Ask something else…")
                             : area.model.reading ? qsTr("Ask about what you selected…")
                             : qsTr("Ask AI to do anything with your text…")
                label: !area.model ? "" : area.model.chatMode ? qsTr("Ask about this chat")
                       : area.model.reading ? qsTr("Ask about the selection") : qsTr("Ask about your text")
                moves: function (step) { return area.keysModel.move(step) }
                onEdited: (text) => { area.model.draft = text }
                onSubmitted: area.keysModel.submit()
                onFirstAction: area.model.primaryAction()
                onEscaped: area.escapes()
            }
            RowLayout {
                visible: area.model !== null && !area.model.hasAsked
                Layout.fillWidth: true
                spacing: 2
                Repeater {
                    model: area.model && !area.model.hasAsked ? area.presets : []
                    delegate: TapButton {
                        required property var modelData
                        objectName: "askPreset_" + modelData[0]
                        implicitWidth: chip.implicitWidth + 12
                        implicitHeight: 24
                        enabled: !area.busy
                        opacity: area.busy || !area.blank ? 0.5 : 1
                        ringRadius: 6
                        Accessible.name: modelData[1]
                        onActivated: area.model.quickNamed(modelData[0])
                        HoverWash { anchors.fill: parent; cornerRadius: 6 }
                        Row {
                            id: chip
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            SymbolIcon { name: modelData[2]; size: 11; color: Colors.textSecondary }
                            Text { text: modelData[1]; font: Typography.font(11, Font.Medium); color: Colors.textSecondary }
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                SendButton { }
            }
            SendButton {
                visible: area.model !== null && area.model.hasAsked
                Layout.alignment: Qt.AlignBottom
            }
        }
    }

    component SendButton: TapButton {
        objectName: "askSend"
        implicitWidth: 28
        implicitHeight: 28
        enabled: area.busy || !area.blank
        opacity: area.busy ? 1 : area.blank ? 0.35 : 1
        ringRadius: 14
        Accessible.name: area.busy ? qsTr("Stop") : qsTr("Ask")
        onActivated: send()
        function send() {
            if (area.busy)
                area.model.stop()
            else
                area.model.submit()
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: area.busy ? Colors.controlFill : Colors.textPrimary
        }
        ReviewSpinner {
            anchors.centerIn: parent
            visible: area.model !== null && area.model.phaseName === "waiting"
            isBusy: visible
        }
        SymbolIcon {
            anchors.centerIn: parent
            visible: !(area.model !== null && area.model.phaseName === "waiting")
            name: area.busy ? "stop.fill" : "arrow.up"
            size: area.busy ? 10 : 12
            weight: Font.Bold
            color: area.busy ? Colors.textPrimary : Colors.panelBackground
        }
    }
}
