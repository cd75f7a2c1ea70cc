import QtQuick
import Parlavent

// The rewrite pill as the Rewrite demo hangs it on its field: Rewrite (when offered), Translate
// and Read aloud, each calling back into the demo. Nothing is sent anywhere.
Item {
    id: pill
    property bool offersRewrite: true
    signal rewrite()
    signal translate()
    signal readAloud()

    implicitWidth: actions.implicitWidth + 8
    implicitHeight: actions.implicitHeight + 6

    CardBackground {
        radius: height / 2
        fill: Colors.panelBackground
        borderColor: Colors.overlayBorder
    }
    Row {
        id: actions
        anchors.centerIn: parent
        spacing: 2
        PillAction {
            objectName: "setup.demo.pill.rewrite"
            visible: pill.offersRewrite
            title: qsTr("Rewrite")
            // Apart from the demo tab of the same title.
            spoken: qsTr("Rewrite Selection")
            onActivated: pill.rewrite()
        }
        PillAction {
            objectName: "setup.demo.pill.translate"
            title: qsTr("Translate")
            spoken: qsTr("Translate Selection")
            onActivated: pill.translate()
        }
        PillAction {
            objectName: "setup.demo.pill.speak"
            symbol: "speaker.wave.2"
            title: qsTr("Read aloud")
            onActivated: pill.readAloud()
        }
    }

    component PillAction: Item {
        id: action
        property string title
        property string spoken: title
        property string symbol: ""
        signal activated()
        implicitWidth: symbol.length > 0 ? 26 : label.implicitWidth + 14
        implicitHeight: 20
        Accessible.role: Accessible.Button
        Accessible.name: spoken
        Accessible.onPressAction: action.activated()
        Text {
            id: label
            visible: action.symbol.length === 0
            anchors.centerIn: parent
            text: action.title
            font: Typography.font(11.5, Font.Medium)
            color: Colors.textPrimary
            textFormat: Text.PlainText
        }
        SymbolIcon {
            id: icon
            visible: action.symbol.length > 0
            anchors.centerIn: parent
            name: action.symbol
            size: 12
            color: Colors.textSecondary
        }
        HoverWash { cornerRadius: 10 }
        TapHandler { onTapped: action.activated() }
    }
}
