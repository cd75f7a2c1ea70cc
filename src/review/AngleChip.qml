import QtQuick
import Parlavent

// The capsule with a rewrite proposal's label.
Rectangle {
    id: chip
    property string text

    objectName: "angleChip"
    implicitWidth: label.implicitWidth + 14
    implicitHeight: 18
    radius: 9
    color: Colors.tealWash
    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        font: Typography.font(10.5, Font.DemiBold)
        color: Colors.tealWashText
        maximumLineCount: 1
    }
}
