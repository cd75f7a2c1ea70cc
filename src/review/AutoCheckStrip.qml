import QtQuick
import Parlavent

// The band under a review that offers checking as you type, or confirms that it is on.
FadeIn {
    id: strip
    property string offer: "asking" // asking, turnedOn
    property bool hasFixes: false
    property string turnOnKey: ""
    readonly property bool asking: offer === "asking"
    signal turnOn()
    signal notNow()

    objectName: "autoCheck.strip"
    implicitWidth: 600
    implicitHeight: Math.max(texts.implicitHeight, buttons.visible ? buttons.implicitHeight : 0, 20) + 20
    Accessible.role: Accessible.Grouping
    Accessible.name: title.text

    Rectangle {
        width: strip.width
        height: strip.implicitHeight
        color: Colors.sectionFill
        Rectangle {
            width: parent.width
            height: 1
            color: Colors.separator
        }
        AnimatedMark {
            id: mark
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            mood: strip.asking ? "explain" : "raise"
            Accessible.ignored: true
        }
        Column {
            id: texts
            anchors.left: mark.right
            anchors.leftMargin: 10
            anchors.right: buttons.visible ? buttons.left : parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                id: title
                objectName: "autoCheckTitle"
                width: parent.width
                text: strip.asking ? qsTr("Check as you type?") : qsTr("Auto-check is on")
                font: Typography.font(12, Font.DemiBold)
                color: Colors.textPrimary
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * 0.85
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: strip.asking
                       ? [strip.hasFixes ? qsTr("Get fixes like these as you type.") : qsTr("Get fixes as you type."),
                          qsTr("Each check spends credits.")]
                       : [qsTr("Turn it off any time from the menu bar.")]
                Text {
                    objectName: "autoCheckLine"
                    width: parent.width
                    text: modelData
                    font: Typography.font(11)
                    color: Colors.textTertiary
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: font.pointSize * 0.85
                    elide: Text.ElideRight
                }
            }
        }
        Column {
            id: buttons
            visible: strip.asking
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ReviewButtonStyle {
                objectName: "autoCheck.turnOn"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Turn On")
                isProminent: true
                size: "draft"
                help: strip.turnOnKey.length > 0 ? KeyNames.keyHelp(text, strip.turnOnKey) : ""
                onClicked: strip.turnOn()
            }
            SettingsLink {
                objectName: "autoCheck.notNow"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Not Now")
                size: 11
                onClicked: strip.notNow()
            }
        }
    }
}
