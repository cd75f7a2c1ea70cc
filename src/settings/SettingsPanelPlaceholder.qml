import QtQuick
import Parlavent

// Stands in the detail pane for a tab whose panel is not plugged in: names the panel.
Item {
    property string title
    implicitHeight: 120
    Text {
        objectName: "panelPlaceholder"
        anchors.centerIn: parent
        text: qsTr("%1 settings").arg(parent.title)
        textFormat: Text.PlainText
        font: Typography.font(12.5)
        color: Colors.textMuted
    }
}
