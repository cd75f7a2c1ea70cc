import QtQuick
import Parlavent

// The line after the cards when a streamed answer broke off, with "Try again".
FadeIn {
    id: row
    property string brokeOffTitle
    // The keys of a card over another app reached "Try again", which that card never focuses.
    property bool retryReached: false
    signal tryAgain()

    objectName: "brokeOffRow"
    implicitHeight: Math.max(26, Math.max(title.implicitHeight, again.implicitHeight)) + 8
    Accessible.role: Accessible.Grouping
    Accessible.name: brokeOffTitle

    Item {
        width: row.width
        height: row.implicitHeight
        SymbolIcon {
            id: mark
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "exclamationmark.circle"
            size: 12
            color: Colors.danger
            Accessible.ignored: true
        }
        Text {
            id: title
            anchors.left: mark.right
            anchors.leftMargin: 8
            anchors.right: again.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.brokeOffTitle
            textFormat: Text.PlainText
            font: Typography.font(12)
            color: Colors.textPrimary
            elide: Text.ElideRight
        }
        ReviewButtonStyle {
            id: again
            objectName: "Try again"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Try again")
            size: "small"
            onClicked: row.tryAgain()
            FocusRing {
                shown: row.retryReached
            }
        }
    }
}
