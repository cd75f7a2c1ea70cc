import QtQuick
import Parlavent

// Check: a note whose sentence looks selected. The user's check shortcut or a click on its keys
// brings up the review card with the whole-selection proposal; Accept puts it in.
Item {
    id: root
    required property QtObject setup
    implicitHeight: column.implicitHeight

    CheckDemoModel {
        id: demo
        setup: root.setup
    }

    Column {
        id: column
        width: parent.width
        spacing: 10

        DemoField {
            width: parent.width
            label: qsTr("Notes")
            DemoSelection {
                objectName: "setupDemoNote"
                width: Math.min(implicitWidth, parent.width)
                text: demo.text
                selected: !demo.fixed
                wrapMode: Text.Wrap
                maximumLineCount: 2
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(1.5, 12.5)
            }
        }

        // The card keeps to the stage, scaled down from its top-leading corner.
        DemoReveal {
            id: cardRoom
            width: parent.width
            height: Math.max(0, root.height - y)
            shown: demo.shown && !demo.fixed
            focusOnShow: "card.accept"
            ReviewCard {
                objectName: "setupDemoReviewCard"
                // Laid out wider and drawn at 0.7, as wide as the note; smaller still when even
                // that does not fit under it.
                width: parent.width / 0.7
                scale: implicitHeight > 0 ? Math.min(0.7, cardRoom.height / implicitHeight) : 0.7
                transformOrigin: Item.TopLeft
                card: demo.card
                proposals: true
                style: "trial"
                isFocused: true
                highlightsChanges: true
                onAccept: demo.accept()
                onSkip: demo.skip()
            }
        }

        TapButton {
            objectName: "setup.demo.keys"
            visible: !demo.shown && !demo.fixed
            implicitWidth: keys.implicitWidth
            implicitHeight: keys.implicitHeight
            ringRadius: 6
            Accessible.name: demo.keysLabel
            onActivated: demo.showProposal()
            Row {
                id: keys
                spacing: 4
                Repeater {
                    model: demo.keycaps
                    ShortcutKeycap {
                        required property string modelData
                        anchors.verticalCenter: parent.verticalCenter
                        label: modelData
                    }
                }
            }
            HoverWash { cornerRadius: 6 }
        }
    }
}
