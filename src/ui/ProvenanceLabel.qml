import QtQuick
import Parlavent

// The quiet note of where an answer comes from: a cloud and a short text.
Row {
    id: label
    property string text
    property real size: 11

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    SymbolIcon {
        objectName: "provenanceSymbol"
        anchors.verticalCenter: parent.verticalCenter
        name: "cloud"
        size: label.size - 1.5
        color: Colors.textTertiary
    }
    Text {
        objectName: "provenanceText"
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        textFormat: Text.PlainText
        font: Typography.font(label.size)
        color: Colors.textTertiary
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
}
