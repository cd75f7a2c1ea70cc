import QtQuick
import Parlavent

// The small green "Active" mark of the service that runs checks; one accessibility element.
Row {
    spacing: 5
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: Colors.success
        Accessible.ignored: true
    }
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Active")
        font: Typography.font(10.5, Font.DemiBold)
        color: Colors.success
        Accessible.ignored: true
    }
}
