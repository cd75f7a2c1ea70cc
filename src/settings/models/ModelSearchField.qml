import QtQuick
import Parlavent

// The search field of the AI services panel: a magnifier, the text and, while empty, its
// placeholder. It edits `searchText` and reports each change with `edited`.
Item {
    id: field
    property string searchText
    signal edited(string text)

    implicitWidth: 200
    implicitHeight: Math.max(input.implicitHeight, 14) + 12

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Colors.fieldBackground
        antialiasing: true
        CardBorder {
            radius: 6
            borderColor: Colors.controlBorder
        }
    }
    SymbolIcon {
        id: magnifier
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifyingglass"
        size: 10.5
        weight: Font.Medium
        color: Colors.textTertiary
        Accessible.ignored: true
    }
    TextInput {
        id: input
        objectName: "models.search"
        activeFocusOnTab: true
        anchors.left: magnifier.right
        anchors.leftMargin: 7
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: field.searchText
        onTextEdited: field.edited(text)
        font: Typography.font(12)
        color: Colors.textPrimary
        clip: true
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("Search models")
        FieldPlaceholder {
            objectName: "models.searchPlaceholder"
            show: input.text.length === 0
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Search models and AI services")
            font: Typography.font(12)
        }
    }
}
