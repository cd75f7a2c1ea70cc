import QtQuick
import Parlavent

// Rewrite: a casual chat message, selected, with the pill on it. Rewrite opens a card with a
// better-written version, Try another switches versions, Replace puts the chosen one in.
Item {
    id: root
    required property QtObject setup
    implicitHeight: field.implicitHeight

    RewriteDemoModel {
        id: demo
        setup: root.setup
    }

    DemoField {
        id: field
        width: parent.width
        label: qsTr("Message · Slack")
        DemoSelection {
            objectName: "setupDemoMessage"
            text: demo.text
            selected: !demo.replaced
        }
    }

    DemoReveal {
        anchors.right: field.right
        anchors.rightMargin: 24
        y: -12
        shown: !demo.replaced
        // The rewrite pill's own view, without Ask or a grip.
        InlinePillView {
            pill: QtObject {
                readonly property bool canAsk: false
                readonly property bool canRewrite: true
                readonly property bool speaking: false
                readonly property bool busy: false
                function ask() {}
                function rewrite() { demo.rewrite() }
                function translate() { demo.translate() }
                function speak() { demo.readAloud() }
            }
        }
    }

    DemoReveal {
        x: 70
        y: 66
        shown: demo.shown && !demo.replaced
        DemoCard {
            objectName: "setupDemoRewriteCard"
            caption: qsTr("Rewrite")
            text: demo.rewriteText
            ReviewButtonStyle {
                objectName: "setup.demo.replace"
                text: qsTr("Replace")
                isProminent: true
                onClicked: demo.replace()
            }
            ReviewButtonStyle {
                objectName: "setup.demo.tryAnother"
                text: qsTr("Try another")
                onClicked: demo.tryAnother()
            }
        }
    }
}
