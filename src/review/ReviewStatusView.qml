import QtQuick
import Parlavent

// The status line of a check: running, found nothing, or failed with at most one action.
// `actions` are {title, prominent} maps; a press reports the title through `actionRun`.
Item {
    id: status
    property string kind: "loading" // loading, clean, failure
    property string title
    property string detail: ""
    property var actions: []
    signal actionRun(string title)

    objectName: "review.status." + kind
    implicitWidth: 600
    readonly property real verticalPadding: kind === "loading" ? 22 : kind === "clean" ? 20 : 16
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: detail

    Column {
        id: column
        x: 16
        y: status.verticalPadding
        width: status.width - 32
        spacing: 0
        Row {
            width: parent.width
            spacing: 11
            visible: status.kind !== "failure"
            SymbolIcon {
                objectName: "cleanMark"
                visible: status.kind === "clean"
                name: "checkmark.circle"
                size: 17
                weight: Font.Medium
                color: Colors.success
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (status.kind === "clean" ? 28 : 0)
                spacing: 2
                Text {
                    objectName: "statusTitle"
                    width: parent.width
                    text: status.title
                    font: Typography.font(13)
                    color: Colors.textPrimary
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "statusDetail"
                    visible: status.detail.length > 0
                    width: parent.width
                    text: status.detail
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
        Column {
            width: parent.width
            visible: status.kind === "failure"
            Text {
                objectName: "failureTitle"
                width: parent.width
                text: status.title
                font: Typography.font(13)
                color: Colors.textPrimary
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "failureDetail"
                visible: status.detail.length > 0
                width: parent.width
                topPadding: 4 + Typography.linePadding(16.1 / 11.5, 11.5)
                bottomPadding: Typography.linePadding(16.1 / 11.5, 11.5)
                text: status.detail
                font: Typography.font(11.5)
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(16.1 / 11.5, 11.5)
                color: Colors.textSecondary
                wrapMode: Text.Wrap
            }
            Item {
                width: 1
                height: 11
                visible: status.actions.length > 0
            }
            Row {
                objectName: "statusActions"
                visible: status.actions.length > 0
                spacing: 7
                Repeater {
                    model: status.actions
                    ReviewButtonStyle {
                        objectName: modelData.title
                        text: modelData.title
                        isProminent: modelData.prominent
                        size: "status"
                        onClicked: status.actionRun(modelData.title)
                    }
                }
            }
        }
    }
}
