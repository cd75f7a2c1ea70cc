import QtQuick
import Parlavent

// A writing context's guidance as a quotation, behind a thin bar at its leading edge.
Item {
    id: quote
    // The quoted guidance (settings::contextQuote).
    property string text

    implicitHeight: label.implicitHeight
    Rectangle {
        width: 2
        height: quote.height
        color: Colors.tealWashBorder
    }
    Text {
        id: label
        objectName: "profile.contextQuote"
        x: 10
        width: quote.width - 10
        text: quote.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Typography.font(11.5).family
        font.pointSize: Typography.font(11.5).pointSize
        font.italic: true
        lineHeight: 16.675
        lineHeightMode: Text.FixedHeight
        color: Colors.textSecondary
    }
}
