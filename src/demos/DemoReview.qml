import QtQuick
import Parlavent

// A miniature of the review popup for the check-shortcut demo: the count and profile, the user's
// text or a rule, and the proposal cards.
Rectangle {
    id: review
    property string scope: "sentence" // or "wholeSelection"
    property string original
    property var proposals: []
    property string profile
    readonly property bool wholeSelection: scope === "wholeSelection"

    implicitWidth: 502
    implicitHeight: column.implicitHeight + 2
    radius: 10
    color: Colors.panelBackground
    border.width: 1
    border.color: Colors.separator
    antialiasing: true
    Column {
        id: column
        x: 1
        y: 1
        width: 500
        Item {
            width: parent.width
            height: header.implicitHeight + 22
            Row {
                id: header
                x: 14
                y: 12
                spacing: 10
                Text {
                    objectName: "demoReviewCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: DemoPictures.countLabel(review.proposals.length, review.wholeSelection) + " \u00B7"
                    textFormat: Text.PlainText
                    font: Typography.tabularDigitsFont(12)
                    color: Colors.textSecondary
                }
                Text {
                    objectName: "demoReviewProfile"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 500 - 28 - 22 - 20 - x)
                    text: review.profile
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Typography.font(12)
                    color: Colors.textPrimary
                }
            }
            CloseButton {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: header.verticalCenter
                label: qsTr("Close suggestions")
                tint: Colors.textSecondary
            }
        }
        YourTextStrip {
            visible: review.wholeSelection
            width: parent.width
            text: review.original
            label: qsTr("Your text")
            lineLimit: 6
        }
        Rectangle {
            visible: !review.wholeSelection
            width: parent.width
            height: 1
            color: Colors.separator
        }
        Item {
            visible: !review.wholeSelection
            width: 1
            height: 10
        }
        DemoCards {
            width: parent.width
            original: review.original
            replacements: review.proposals
            scope: review.scope
            highlightsChanges: true
        }
    }
}
