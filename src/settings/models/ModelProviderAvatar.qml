import QtQuick
import Parlavent

// The lettered tile that stands for an AI service: the same colours for every service, only the
// letter differs. Hidden from assistive software.
Rectangle {
    property string initial

    implicitWidth: 24
    implicitHeight: 24
    radius: 6
    color: Colors.tagFill
    antialiasing: true
    Accessible.ignored: true

    Text {
        objectName: "avatarInitial"
        anchors.centerIn: parent
        text: parent.initial
        font: Typography.font(11, Font.Bold)
        color: Colors.tagText
    }
}
