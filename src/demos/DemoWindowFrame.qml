import QtQuick
import Parlavent

// The frame of the demo action windows (Translate, Pronounce): the title row with its close
// button over the content, 500 wide, on the panel with its outline.
Item {
    id: frame
    property string title
    default property alias content: body.data

    implicitWidth: 500
    implicitHeight: titleRow.height + body.childrenRect.height + 2
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        border.width: 1
        border.color: Colors.separator
        antialiasing: true
    }
    Item {
        id: titleRow
        x: 1
        y: 1
        width: frame.width - 2
        height: 36
        Text {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            text: frame.title
            textFormat: Text.PlainText
            font: Typography.font(12.5, Font.DemiBold)
            color: Colors.textPrimary
        }
        CloseButton {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Close")
            key: KeyNames.escape
        }
    }
    Column {
        id: body
        x: 1
        y: titleRow.y + titleRow.height
        width: frame.width - 2
    }
}
