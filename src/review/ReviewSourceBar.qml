import QtQuick
import Parlavent

// Which AI source checked the text: "Source", the cloud mark, the model and its tail (the
// count for the hosted service; the provider and credential, then the count, for an own key).
Row {
    id: bar
    property string model
    property string tail: ""

    objectName: "reviewSourceBar"
    spacing: 7
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Source %1").arg(tail.length > 0 ? model + " " + tail : model)

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Source")
        font: Typography.monospacedFont(11.5)
        color: Colors.textTertiary
    }
    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: "cloud"
        size: 8.5
        weight: Font.DemiBold
        color: Colors.slate
    }
    Text {
        objectName: "sourceModel"
        anchors.verticalCenter: parent.verticalCenter
        text: bar.model
        textFormat: Text.PlainText
        font: Typography.font(11.5, Font.DemiBold)
        color: Colors.textPrimary
        maximumLineCount: 1
    }
    Text {
        objectName: "sourceTail"
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        text: bar.tail
        textFormat: Text.PlainText
        font: Typography.monospacedFont(11.5)
        color: Colors.textSecondary
        maximumLineCount: 1
    }
}
