import QtQuick
import Parlavent

// A look-alike of a text area in another app for the setup demos: a title strip naming the
// imagined place ("Message · Slack") over the demo's content. It is not an editor.
Item {
    id: field
    property string label
    default property alias content: body.data

    implicitHeight: strip.height + body.childrenRect.height + 16

    CardBackground {
        radius: 7
        fill: Colors.fieldBackground
        borderColor: Colors.separator
    }
    Item {
        id: strip
        width: parent.width
        height: labelText.implicitHeight + 8
        Text {
            id: labelText
            objectName: "demoFieldLabel"
            x: 10
            y: 4
            text: field.label
            font: Typography.font(9.5)
            color: Colors.textTertiary
            textFormat: Text.PlainText
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Colors.separator
        }
    }
    Item {
        id: body
        x: 10
        y: strip.height + 8
        width: field.width - 20
    }
}
