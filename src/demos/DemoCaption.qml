import QtQuick
import Parlavent

// A demo's caption under its picture. With a `symbol`, the symbol stands inline where the text
// says %1.
Row {
    id: caption
    property string text
    property string symbol: ""
    readonly property var pieces: symbol.length > 0 ? text.split("%1") : [text]

    spacing: 0
    Text {
        objectName: "captionText"
        text: caption.pieces[0]
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        font: Typography.font(11.5)
        color: Colors.textSecondary
    }
    SymbolIcon {
        visible: caption.symbol.length > 0
        anchors.verticalCenter: parent.verticalCenter
        name: caption.symbol
        size: 12
        color: Colors.textSecondary
    }
    Text {
        visible: caption.pieces.length > 1
        text: caption.pieces.length > 1 ? caption.pieces.slice(1).join("") : ""
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        font: Typography.font(11.5)
        color: Colors.textSecondary
    }
}
