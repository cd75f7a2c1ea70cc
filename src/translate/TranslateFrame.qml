import QtQuick
import Parlavent

// The Translate window's frame: the rounded panel, the title bar with "Translate" and the close
// button, and the content below it. Escape is the card's business; the close button runs `closed`.
FocusScope {
    id: frame
    default property alias content: body.data
    property string title: qsTr("Translate")
    signal closed()

    implicitHeight: titleBar.height + body.childrenRect.height + 2

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
    }
    Item {
        id: titleBar
        x: 1
        y: 1
        width: frame.width - 2
        height: 36
        Text {
            objectName: "translateTitle"
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            text: frame.title
            font: Typography.font(13, Font.DemiBold)
            color: Colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        CloseButton {
            objectName: "translateClose"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            tint: Colors.textSecondary
            key: KeyNames.escape
            onClicked: frame.closed()
        }
    }
    Item {
        id: body
        x: 1
        y: titleBar.y + titleBar.height
        width: frame.width - 2
        height: childrenRect.height
    }
}
