import QtQuick
import Parlavent

// The card shown when the service refuses this version: the standard paragraph, the service's
// message when there is one, and "Update", which takes the keyboard focus when the card shows.
Item {
    id: card
    property string message: ""
    property color ring: Colors.panelBackground
    // Whether the keys of a card over another app reached Update, which that card never gives the
    // focus: it draws the ring.
    property bool updateReached: false
    readonly property string updateText: qsTr("Update")
    signal update()

    objectName: "updateCard"
    implicitWidth: 600
    implicitHeight: frame.implicitHeight + 34
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Update Parlavent")

    MascotPopupFrame {
        id: frame
        x: 18
        y: 18
        width: card.width - 36
        gap: 14
        mark: AnimatedMark {
            mood: "explain"
            size: 44
            badge: "info"
            badgeRing: card.ring
            Accessible.ignored: true
        }
        title: Text {
            objectName: "updateTitle"
            text: qsTr("Update Parlavent")
            font: Typography.font(15, Font.Bold)
            color: Colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        content: Column {
            width: frame.width
            topPadding: 10
            spacing: 5
            Text {
                width: parent.width
                text: qsTr("This version no longer checks, rewrites or translates. Your drafts and settings are safe.")
                font: Typography.font(12.5)
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(18.125 / 12.5, 12.5)
                topPadding: Typography.linePadding(18.125 / 12.5, 12.5)
                bottomPadding: topPadding
                color: Colors.textSecondary
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "updateMessage"
                visible: card.message.length > 0
                width: parent.width
                text: card.message
                textFormat: Text.PlainText
                font: Typography.font(12.5)
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(18.125 / 12.5, 12.5)
                topPadding: Typography.linePadding(18.125 / 12.5, 12.5)
                bottomPadding: topPadding
                color: Colors.textPrimary
                wrapMode: Text.Wrap
            }
            Item {
                width: 1
                height: 8 - parent.spacing
            }
            ReviewButtonStyle {
                id: updateButton
                objectName: "Update"
                text: card.updateText
                isProminent: true
                size: "status"
                Keys.onReturnPressed: card.update()
                Keys.onEnterPressed: card.update()
                onClicked: card.update()
                FocusRing {
                    shown: card.updateReached
                }
            }
        }
    }
    // A hidden card (made ahead in a column) never holds the keys.
    function takeKeys() {
        if (visible)
            updateButton.forceActiveFocus()
    }
    onVisibleChanged: takeKeys()
    Component.onCompleted: takeKeys()
}
