import QtQuick
import Parlavent

// Translate: a Spanish sentence selected on a page, with the pill on it. Translate shows the
// English card; the selection and the pill stay.
Item {
    id: root
    required property QtObject setup
    implicitHeight: field.implicitHeight

    TranslateDemoModel {
        id: demo
        setup: root.setup
    }

    DemoField {
        id: field
        width: parent.width
        label: qsTr("A page you’re reading")
        DemoSelection {
            objectName: "setupDemoSentence"
            text: demo.sentence
        }
    }

    // The rewrite pill's own view with Translate and Read aloud only: the demo has nothing to ask
    // or rewrite.
    InlinePillView {
        objectName: "setupDemoTranslatePill"
        anchors.right: field.right
        anchors.rightMargin: 40
        y: -12
        pill: QtObject {
            readonly property bool canAsk: false
            readonly property bool canRewrite: false
            readonly property bool speaking: false
            readonly property bool busy: false
            function ask() {}
            function rewrite() {}
            function translate() { demo.translate() }
            function speak() { demo.readAloud() }
        }
    }

    DemoReveal {
        x: 70
        y: 66
        shown: demo.shown
        DemoCard {
            objectName: "setupDemoTranslationCard"
            caption: qsTr("Spanish → English")
            text: demo.translation
        }
    }
}
