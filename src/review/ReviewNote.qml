import QtQuick
import Parlavent

// A note under the suggestion list: a small symbol and a wrapping line of text.
Item {
    id: note
    property string text
    property string systemImage

    implicitWidth: 600
    implicitHeight: Math.max(label.implicitHeight, 12) + 6
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    SymbolIcon {
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        name: note.systemImage
        size: 10.5
        color: Colors.textTertiary
        Accessible.ignored: true
    }
    Text {
        id: label
        x: 2 + 10.5 + 7
        y: 3
        width: note.width - x - 2
        text: note.text
        font: Typography.font(11)
        color: Colors.textSecondary
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
