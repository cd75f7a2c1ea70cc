import QtQuick
import Parlavent

// One app in which the inline features are off: its icon (or a letter tile), its name, the end of
// a pause, and "Turn On".
Item {
    id: row
    property string appId
    property string name
    property string letter
    property string icon
    property string until
    signal turnOn()

    implicitHeight: 24 + 18
    Item {
        id: iconBox
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: true
        Image {
            id: image
            objectName: "appIcon"
            anchors.fill: parent
            visible: status === Image.Ready
            source: row.icon !== "" ? "image://appicon/" + encodeURIComponent(row.icon) : ""
            sourceSize: Qt.size(48, 48)
            smooth: true
            mipmap: true
        }
        Rectangle {
            objectName: "appTile"
            anchors.fill: parent
            visible: !image.visible
            radius: 6
            color: Colors.tagFill
            Text {
                anchors.centerIn: parent
                text: row.letter
                textFormat: Text.PlainText
                font: Typography.font(11, Font.Bold)
                color: Colors.tagText
            }
        }
    }
    Text {
        objectName: "appName"
        x: 24 + 11
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - x - 11 - (untilText.visible ? untilText.width + 11 : 0) - button.width
        elide: Text.ElideRight
        text: row.name
        textFormat: Text.PlainText
        font: Typography.font(12.5, Font.DemiBold)
        color: Colors.textPrimary
    }
    Text {
        id: untilText
        anchors.right: button.left
        anchors.rightMargin: 11
        anchors.verticalCenter: parent.verticalCenter
        visible: row.until !== ""
        text: row.until
        textFormat: Text.PlainText
        font: Typography.font(11)
        color: Colors.textMuted
    }
    SettingsButton {
        id: button
        objectName: "appTurnOn"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Turn On")
        Accessible.name: qsTr("Turn On in %1").arg(row.name)
        onClicked: row.turnOn()
    }
}
