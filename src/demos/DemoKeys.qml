import QtQuick
import Parlavent

// The keys of a shortcut as keycaps, the first `pressed` of them held down.
Rectangle {
    id: keysView
    property var keys: []
    property int pressed: 0

    implicitWidth: row.implicitWidth + 18
    implicitHeight: row.implicitHeight + 14
    radius: 7
    color: Colors.fieldBackground
    border.width: 1
    border.color: Colors.controlBorder
    antialiasing: true
    Row {
        id: row
        x: 9
        y: 7
        spacing: 4
        Repeater {
            model: keysView.keys.length
            ShortcutKeycap {
                required property int index
                objectName: "demoKeycap"
                anchors.verticalCenter: parent.verticalCenter
                label: keysView.keys[index]
                pressed: index < keysView.pressed
            }
        }
    }
}
