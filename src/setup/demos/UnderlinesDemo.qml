import QtQuick
import Parlavent

// Auto-check: a mail with one misspelt word underlined. A click on the word opens the mark card
// with its fix; Accept corrects the word and completes the demo, Skip and Close put the card away.
Item {
    id: root
    required property QtObject setup
    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    UnderlinesDemoModel {
        id: demo
        setup: root.setup
    }

    DemoField {
        id: field
        width: parent.width
        label: qsTr("New message · Mail")
        // One line whatever the width: the sentence never wraps.
        Row {
            objectName: "setupDemoSentence"
            TextMetrics {
                id: beforeWidth
                font: Typography.font(12.5)
                text: demo.before
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                // The advance keeps the trailing space before the word.
                width: beforeWidth.advanceWidth
                text: demo.before
                font: Typography.font(12.5)
                color: Colors.textPrimary
                textFormat: Text.PlainText
            }
            TapButton {
                id: mark
                objectName: "setup.demo.mark"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: word.implicitWidth
                implicitHeight: word.implicitHeight
                enabled: !demo.fixed
                ringRadius: 3
                Accessible.role: demo.fixed ? Accessible.StaticText : Accessible.Button
                Accessible.name: word.text
                onActivated: demo.openCard()
                Text {
                    id: word
                    objectName: "setupDemoWord"
                    text: demo.fixed ? demo.correction : demo.word
                    font: Typography.font(12.5)
                    color: Colors.textPrimary
                    textFormat: Text.PlainText
                }
                Rectangle {
                    objectName: "setupDemoUnderline"
                    visible: !demo.fixed
                    width: parent.width
                    height: 1.2
                    y: parent.height - height + 1.5
                    color: Colors.issueInk
                }
                HoverWash {
                    cornerRadius: 3
                    active: !demo.fixed
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: demo.after
                font: Typography.font(12.5)
                color: Colors.textPrimary
                textFormat: Text.PlainText
            }
        }
    }

    // The card over the stage, scaled from its top-leading corner; it never moves the text.
    DemoReveal {
        x: 120
        y: 54
        shown: demo.cardOpen
        focusOnShow: "Accept"
        takesEscape: true
        onEscaped: demo.closeCard()
        scale: 0.82
        transformOrigin: Item.TopLeft
        DemoMarkCard {
            objectName: "setupDemoIssueCard"
            before: demo.before
            original: demo.word
            replacement: demo.correction
            after: demo.after
            source: "Engine"
            onAccepted: demo.accept()
            onSkipped: demo.closeCard()
            onClosed: demo.closeCard()
            onSpeakRow: demo.readFixAloud()
        }
    }
}
