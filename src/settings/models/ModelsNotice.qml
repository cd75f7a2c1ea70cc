import QtQuick
import QtQuick.Shapes
import Parlavent

// A notice box of the AI services panel: an optional dot, a title, an optional detail and an
// accessory under the texts (such as a button), on the surface colour with a solid or dashed
// border. Without an accessory it is one accessibility element.
Item {
    id: notice
    property string title
    property string detail
    property color dot: "transparent"
    property bool hasDot: false
    property bool dashed: false
    default property alias accessory: accessoryHolder.data

    implicitWidth: row.implicitWidth + 26
    implicitHeight: row.implicitHeight + 22
    Accessible.role: accessoryHolder.children.length > 0 ? Accessible.Grouping : Accessible.StaticText
    Accessible.name: detail.length > 0 ? title + "\n" + detail : title

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Colors.sectionFill
        antialiasing: true
        CardBorder {
            visible: !notice.dashed
            radius: 8
            borderColor: Colors.separator
        }
    }
    Shape {
        id: dashedBorder
        objectName: "noticeDashedBorder"
        anchors.fill: parent
        visible: notice.dashed
        // The rounded outline half a point inside the edge.
        readonly property real r: 7.5
        readonly property real l: 0.5
        readonly property real t: 0.5
        readonly property real rr: width - 0.5
        readonly property real b: height - 0.5
        ShapePath {
            strokeColor: Colors.overlayBorder
            strokeWidth: 1
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [3, 2]
            PathSvg {
                path: "M %1 %2 H %3 A %5 %5 0 0 1 %4 %6 V %7 A %5 %5 0 0 1 %3 %8 H %1 A %5 %5 0 0 1 %9 %7 V %6 A %5 %5 0 0 1 %1 %2 Z"
                    .arg(dashedBorder.l + dashedBorder.r).arg(dashedBorder.t).arg(dashedBorder.rr - dashedBorder.r).arg(dashedBorder.rr)
                    .arg(dashedBorder.r).arg(dashedBorder.t + dashedBorder.r).arg(dashedBorder.b - dashedBorder.r).arg(dashedBorder.b)
                    .arg(dashedBorder.l)
            }
        }
    }
    Row {
        id: row
        x: 13
        y: 11
        width: notice.width - 26
        spacing: 8
        Rectangle {
            visible: notice.hasDot
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: notice.dot
        }
        Column {
            spacing: 1
            width: row.width - (notice.hasDot ? 14 : 0)
            Text {
                objectName: "noticeTitle"
                width: parent.width
                text: notice.title
                font: Typography.font(12, Font.DemiBold)
                color: Colors.textPrimary
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Text {
                objectName: "noticeDetail"
                visible: notice.detail.length > 0
                width: parent.width
                text: notice.detail
                font: Typography.font(10.5)
                color: Colors.textSecondary
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(1.4, 10.5)
                Accessible.ignored: true
            }
            Item {
                id: accessoryHolder
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
                width: implicitWidth
                height: implicitHeight
            }
        }
    }
}
