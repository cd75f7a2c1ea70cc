import QtQuick
import Parlavent

// The "info.circle" symbol of the surrounding-context control, on a faint circle while
// highlighted; the feature demo draws it bare.
Item {
    id: icon
    property bool highlighted: false

    implicitWidth: 11
    implicitHeight: 11

    Rectangle {
        objectName: "aroundInfoCircle"
        anchors.centerIn: parent
        width: 17
        height: 17
        radius: width / 2
        color: Colors.tealWash
        opacity: icon.highlighted ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.InOutQuad } }
    }
    SymbolIcon {
        objectName: "aroundInfoSymbol"
        anchors.centerIn: parent
        name: "info.circle"
        size: 11
        color: icon.highlighted ? Colors.teal : Colors.textTertiary
    }
}
