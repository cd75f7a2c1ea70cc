import QtQuick
import Parlavent

// The General settings row of the accessibility permission: title, detail and badge on the left,
// the one action on the right. `model` is an AccessibilityStatusRowModel.
Item {
    id: row
    property var model
    // The settings panel gives the row its width; alone it takes a panel's usual width.
    implicitWidth: 460
    implicitHeight: content.implicitHeight + 24
    Accessible.role: Accessible.Grouping
    Accessible.name: row.model ? row.model.title : ""
    Accessible.description: row.model ? row.model.badgeText : ""

    Component.onCompleted: if (row.model) row.model.appear()
    Component.onDestruction: if (row.model) row.model.disappear()

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        width: row.width
        spacing: 14

        Column {
            id: texts
            width: Math.max(0, row.width - button.width - content.spacing)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Row {
                spacing: 8
                Text {
                    objectName: "accessibilityTitle"
                    text: row.model ? row.model.title : ""
                    font: Typography.font(13, Font.Medium)
                    color: Colors.textPrimary
                    anchors.verticalCenter: parent.verticalCenter
                }
                Pill {
                    objectName: "accessibilityBadge"
                    text: row.model ? row.model.badgeText : ""
                    size: 10
                    weight: Font.DemiBold
                    horizontalPadding: 8
                    verticalPadding: 2
                    radius: 4
                    foreground: row.model && row.model.granted ? Colors.success : Colors.neutralBadgeText
                    fill: row.model && row.model.granted ? Colors.successBadgeFill : Colors.neutralBadgeFill
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Text {
                objectName: "accessibilityDetail"
                width: parent.width
                text: row.model ? row.model.detail : ""
                wrapMode: Text.WordWrap
                font: Typography.font(11.5)
                color: Colors.textTertiary
            }
        }
        SettingsButton {
            id: button
            objectName: "accessibilityButton"
            anchors.verticalCenter: parent.verticalCenter
            text: row.model ? row.model.buttonTitle : ""
            Accessible.description: row.model ? row.model.buttonHint : ""
            onClicked: row.model.press()
        }
    }
}
