import QtQuick
import Parlavent

// Predict: a reply with the rest of the sentence as ghost words. Tab takes a word, Shift-Tab the
// rest, from the keyboard (the field has the focus from the start) or the two keycap buttons.
Item {
    id: root
    required property QtObject setup
    implicitHeight: column.implicitHeight

    PredictDemoModel {
        id: demo
        setup: root.setup
    }

    Column {
        id: column
        width: parent.width
        spacing: 10

        DemoField {
            id: field
            objectName: "setup.demo.predict"
            width: parent.width
            label: qsTr("Reply · Mail")
            focus: true
            activeFocusOnTab: true
            Keys.onPressed: event => event.accepted = demo.handleKey(event.key, event.modifiers, event.text)
            Component.onCompleted: forceActiveFocus()
            // The typed words and those taken, then the ghost words still offered, which wrap
            // inside the field where a longer reply leaves them too little room.
            Row {
                id: reply
                width: parent.width
                TextMetrics {
                    id: typedWidth
                    font: Typography.font(12.5)
                    text: demo.typedRun
                }
                Text {
                    objectName: "setupDemoReply"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    // The advance keeps a trailing space between the two runs.
                    width: typedWidth.advanceWidth
                    text: demo.typedRun
                    font: Typography.font(12.5)
                    color: Colors.textPrimary
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "setupDemoGhost"
                    width: Math.min(implicitWidth, reply.width - typedWidth.advanceWidth)
                    wrapMode: Text.Wrap
                    text: demo.ghostRun
                    font: Typography.font(12.5)
                    color: Colors.teal
                    opacity: 0.6
                    textFormat: Text.PlainText
                }
            }
        }

        Row {
            spacing: 6
            opacity: demo.finished ? 0 : 1
            enabled: !demo.finished
            KeyButton {
                objectName: "setup.demo.takeWord"
                Accessible.name: qsTr("Take a word")
                keys: ["⇥"]
                onActivated: demo.take(false)
            }
            KeyButton {
                objectName: "setup.demo.takeRest"
                Accessible.name: qsTr("Take the rest")
                keys: ["⇧", "⇥"]
                onActivated: demo.take(true)
            }
        }
    }

    component KeyButton: TapButton {
        id: button
        property var keys: []
        implicitWidth: caps.implicitWidth
        implicitHeight: caps.implicitHeight
        ringRadius: 5
        Row {
            id: caps
            spacing: 3
            Repeater {
                model: button.keys
                ShortcutKeycap {
                    required property string modelData
                    label: modelData
                }
            }
        }
        HoverWash { cornerRadius: 5 }
    }
}
