import QtQuick
import Parlavent

// The boxed copy of the user's own text above the proposals of a rewrite, with read-aloud.
Item {
    id: strip
    property string text
    property string label
    property int lineLimit: 6
    property bool isSpeaking: false
    property string speakMissing: ""
    signal speak()

    objectName: "yourTextStrip"
    implicitWidth: 600
    implicitHeight: box.height + 10
    Accessible.role: Accessible.Grouping
    Accessible.name: label

    Rectangle {
        id: box
        x: 10
        width: strip.width - 20
        height: column.implicitHeight + 22
        radius: 8
        color: Colors.panelFieldFill
        CardBorder {
            radius: parent.radius
            borderColor: Colors.panelFieldBorder
        }
        Column {
            id: column
            x: 13
            y: 11
            width: parent.width - 26
            spacing: 5
            Item {
                width: parent.width
                height: caption.implicitHeight
                Text {
                    id: caption
                    objectName: "yourTextCaption"
                    text: strip.label.toUpperCase()
                    font.family: Typography.monospacedFont(9).family
                    font.pointSize: Typography.monospacedFont(9).pointSize
                    font.letterSpacing: 0.9
                    color: Colors.textTertiary
                }
                SpeakButton {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    isSpeaking: strip.isSpeaking
                    label: qsTr("Read your text aloud")
                    missing: strip.speakMissing
                    onAction: strip.speak()
                }
            }
            Text {
                objectName: "yourTextBody"
                width: parent.width
                text: strip.text
                textFormat: Text.PlainText
                font: Typography.font(12)
                lineHeightMode: Text.FixedHeight
                lineHeight: Typography.lineHeight(17.4 / 12, 12)
                topPadding: Typography.linePadding(17.4 / 12, 12)
                bottomPadding: topPadding
                color: Colors.textMuted
                wrapMode: Text.Wrap
                maximumLineCount: strip.lineLimit
                elide: Text.ElideRight
            }
        }
    }
}
