import QtQuick
import Parlavent

// The standard text block of a settings row: the title, optionally an item right after it (a
// demo button) and a pill, and the explanation under it, which wraps and is never cut. While
// `detailPending`, the explanation keeps its place as a pulsing placeholder.
Column {
    id: row
    property string title
    property string detail
    property bool detailPending: false
    property string badge
    default property alias accessory: accessoryHolder.data

    spacing: 3

    Row {
        spacing: 8
        Row {
            spacing: 5
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "rowTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                textFormat: Text.PlainText
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
            Item {
                id: accessoryHolder
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
                width: implicitWidth
                height: implicitHeight
                visible: children.length > 0
            }
        }
        Pill {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.badge !== ""
            text: row.badge
        }
    }
    Skeleton {
        width: row.width
        visible: row.detail !== ""
        active: row.detailPending
        Text {
            objectName: "rowDetail"
            width: row.width
            text: row.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Typography.font(11.5)
            color: Colors.textSecondary
            lineHeightMode: Text.FixedHeight
            lineHeight: Typography.lineHeight(1.4, 11.5)
            topPadding: Typography.linePadding(1.4, 11.5)
            bottomPadding: Typography.linePadding(1.4, 11.5)
        }
    }
}
