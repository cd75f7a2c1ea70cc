import QtQuick
import QtQuick.Controls
import Parlavent

// The personal dictionary, under the profile editor while signed in: the words Auto-check
// accepts, a field that finds and adds a word, Remove with a short Undo, and what still waits
// to reach the account.
Column {
    id: section
    // A DictionarySectionModel.
    property QtObject model

    visible: model.shown
    spacing: 7
    // The panel's model comes after the panel is made (the window sets it): told once it is there.
    property bool toldShown: false
    function tellShown() {
        if (model && !toldShown) {
            toldShown = true
            model.panelShown()
        }
    }
    onModelChanged: tellShown()
    Component.onCompleted: tellShown()

    Rectangle {
        width: section.width
        height: 1
        color: Colors.separator
    }
    Item {
        width: section.width
        height: heading.implicitHeight
        Text {
            id: heading
            x: 2
            text: qsTr("Your dictionary")
            font: Typography.font(12.5, Font.Bold)
            color: Colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "dictionary.count"
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.baseline: heading.baseline
            visible: text !== ""
            text: section.model.countText
            font: Typography.tabularDigitsFont(11)
            color: Colors.textTertiary
        }
    }
    Card {
        width: section.width
        fill: Colors.sectionFill
        borderColor: Colors.separator
        horizontalPadding: 16
        verticalPadding: 14
        radius: 10
        Column {
            id: content
            width: section.width - 34
            Text {
                width: content.width
                text: qsTr("Auto-check skips these words, on all your devices.")
                wrapMode: Text.Wrap
                font: Typography.font(11.5)
                lineHeight: 16.1
                lineHeightMode: Text.FixedHeight
                color: Colors.textSecondary
            }
            Item { width: 1; height: 12 }
            Row {
                spacing: 8
                Item {
                    width: content.width - add.width - 8
                    height: Math.max(input.implicitHeight, 14) + 12
                    anchors.verticalCenter: add.verticalCenter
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
                        objectName: "dictionary.field"
                        activeFocusOnTab: true
                        anchors.left: magnifier.right
                        anchors.leftMargin: 7
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: section.model.query
                        onTextEdited: section.model.query = text
                        onAccepted: section.model.addQuery()
                        font: Typography.font(12)
                        color: Colors.textPrimary
                        clip: true
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Add or find a word")
                        FieldPlaceholder {
                            show: input.text.length === 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Add or find a word")
                            font: Typography.font(12)
                        }
                    }
                }
                SettingsButton {
                    id: add
                    objectName: "dictionary.add"
                    text: qsTr("Add")
                    prominent: section.model.addIsProminent
                    enabled: section.model.canAdd
                    onClicked: section.model.addQuery()
                }
            }
            // The list area: 0 skeleton, 1 no words yet, 2 the list, 3 nothing.
            Item {
                width: 1
                height: 10
                visible: section.model.listArea !== 3
            }
            Column {
                objectName: "dictionary.skeleton"
                width: content.width
                visible: section.model.listArea === 0
                Repeater {
                    model: ["confidentiality", "Parlavent", "spreadsheet"]
                    Column {
                        required property int index
                        required property string modelData
                        width: content.width
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: Colors.separator
                            visible: index > 0
                        }
                        Item {
                            width: parent.width
                            height: 34
                            Skeleton {
                                anchors.verticalCenter: parent.verticalCenter
                                active: true
                                Text {
                                    text: modelData
                                    font: Typography.font(12.5)
                                }
                            }
                        }
                    }
                }
            }
            Item {
                objectName: "dictionary.empty"
                width: content.width
                height: empty.implicitHeight + 32
                visible: section.model.listArea === 1
                Canvas {
                    anchors.fill: parent
                    property color stroke: Colors.controlBorder
                    onStrokeChanged: requestPaint()
                    onPaint: {
                        const context = getContext("2d")
                        context.reset()
                        context.strokeStyle = stroke
                        context.lineWidth = 1
                        context.setLineDash([3, 3])
                        context.beginPath()
                        context.roundedRect(0.5, 0.5, width - 1, height - 1, 8, 8)
                        context.stroke()
                    }
                }
                Text {
                    id: empty
                    anchors.centerIn: parent
                    text: qsTr("No words yet.")
                    font: Typography.font(11.5)
                    color: Colors.textTertiary
                }
            }
            Rectangle {
                objectName: "dictionary.list"
                width: content.width
                height: list.height
                visible: section.model.listArea === 2
                radius: 8
                color: Colors.panelBackground
                CardBorder {
                    radius: 8
                    borderColor: Colors.separator
                }
                ScrollView {
                    id: list
                    x: 12
                    width: parent.width - 24
                    readonly property var rows: section.model ? section.model.rows : []
                    height: rows.length > 8 ? 280 : rows.length * 34 + Math.max(0, rows.length - 1)
                    ScrollBar.vertical.policy: rows.length > 8 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    Column {
                        width: list.width
                        Repeater {
                            model: list.rows
                            DictionaryRow {
                                required property int index
                                required property var modelData
                                width: list.width
                                first: index === 0
                                row: modelData
                                onRemove: section.model.remove(modelData.word)
                                onUndo: section.model.undo(modelData.word)
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "dictionary.hint"
                topPadding: 8
                width: content.width
                visible: text !== ""
                text: section.model.hintText
                wrapMode: Text.Wrap
                font: Typography.font(11)
                color: section.model.hintIsWarning ? Colors.warning : Colors.textTertiary
            }
            Text {
                objectName: "dictionary.undoRefusal"
                topPadding: 8
                width: content.width
                visible: text !== ""
                text: section.model.undoRefusal
                wrapMode: Text.Wrap
                font: Typography.font(11)
                color: Colors.warning
            }
            Text {
                objectName: "dictionary.syncNote"
                topPadding: 8
                width: content.width
                visible: text !== ""
                text: section.model.syncNote
                font: Typography.font(11)
                color: Colors.textTertiary
            }
        }
    }
}
