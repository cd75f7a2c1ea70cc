import QtQuick
import Parlavent

// A small picture of the desktop's accessibility settings: where the switch lives as a caption,
// and one row with the switch. While access is off the switch keeps sliding on and off by itself;
// once on, it stands on. Assistive software reads the picture as one sentence.
Item {
    id: picture
    property bool granted: false
    // The texts (SetupAccessPageModel's): caption, the switch's name, the spoken sentence.
    property string caption
    property string switchName
    property string label

    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.Graphic
    Accessible.name: label

    CardBackground {
        radius: 10
        fill: Colors.sectionFill
        borderColor: Colors.separator
    }
    Column {
        id: column
        x: 15
        y: 12
        width: picture.width - 30
        spacing: 9

        Text {
            objectName: "illustrationCaption"
            text: picture.caption
            font: {
                const f = Typography.monospacedFont(9)
                f.letterSpacing = 0.9
                return f
            }
            color: Colors.textTertiary
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
        Item {
            objectName: "illustrationRow"
            width: parent.width
            height: 18 + 2 * 7 + 2
            Accessible.ignored: true

            CardBackground {
                radius: 7
                fill: Colors.fieldBackground
                borderColor: Colors.separator
            }
            SymbolIcon {
                id: symbol
                x: 11
                anchors.verticalCenter: parent.verticalCenter
                name: "person.crop.circle"
                size: 16
                color: Colors.textSecondary
            }
            Text {
                objectName: "illustrationSwitchName"
                anchors.left: symbol.right
                anchors.leftMargin: 9
                anchors.verticalCenter: parent.verticalCenter
                text: picture.switchName
                font: Typography.font(12)
                color: Colors.textPrimary
                textFormat: Text.PlainText
                Accessible.ignored: true
            }
            SystemSwitch {
                objectName: "illustrationSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 11
                anchors.verticalCenter: parent.verticalCenter
                isOn: picture.granted
                demonstrates: !picture.granted
            }
        }
    }
}
