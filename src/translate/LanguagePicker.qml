import QtQuick
import QtQuick.Controls
import Parlavent

// The searchable language list a card shows in place of its content while a language is being
// chosen. `picker` holds the host's choices and the search state; the host binds Escape.
Item {
    id: root
    objectName: "languagePicker"
    property QtObject picker

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 28

    Component.onCompleted: {
        picker.appear()
        search.forceActiveFocus()
        const entry = picker.currentEntry
        if (entry.length > 0)
            list.positionViewAtIndex(root.rowIndex(entry), ListView.Center)
    }

    function rowIndex(code) {
        const rows = picker.rows
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].code === code)
                return i
        return -1
    }

    Connections {
        target: root.picker
        function onHighlightChanged() {
            const index = root.rowIndex(root.picker.highlighted)
            if (index >= 0)
                list.positionViewAtIndex(index, ListView.Contain)
        }
    }

    Column {
        id: column
        x: 14
        y: 14
        width: root.width - 28

        Text {
            objectName: "languagePickerTitle"
            width: parent.width
            bottomPadding: 10
            text: root.picker.title
            font: Typography.font(13, Font.Bold)
            color: Colors.textPrimary
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // The search field.
        Rectangle {
            width: parent.width
            height: 28
            radius: 7
            color: Colors.fieldBackground
            antialiasing: true
            CardBorder {
                radius: parent.radius
                borderColor: Colors.controlBorder
            }
            Row {
                x: 9
                width: parent.width - 18
                height: parent.height
                spacing: 7
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    size: 11
                    weight: Font.Medium
                    color: Colors.textTertiary
                }
                TextInput {
                    id: search
                    objectName: "languageSearch"
                    activeFocusOnTab: true
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 18
                    text: root.picker.query
                    onTextEdited: root.picker.query = text
                    font: Typography.font(12.5)
                    color: Colors.textPrimary
                    clip: true
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Search languages")
                    Keys.onUpPressed: (event) => { event.accepted = root.picker.moveHighlight(-1) }
                    Keys.onDownPressed: (event) => { event.accepted = root.picker.moveHighlight(1) }
                    Keys.onReturnPressed: root.picker.confirm()
                    Keys.onEnterPressed: root.picker.confirm()
                    FieldPlaceholder {
                        objectName: "languageSearchPlaceholder"
                        show: search.text.length === 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Search languages")
                        font: Typography.font(12.5)
                    }
                }
            }
        }

        Item { width: 1; height: 10 }

        // The list, or the message that nothing matches.
        Rectangle {
            width: parent.width
            height: root.picker.rows.length === 0 ? noMatch.implicitHeight + 28 : 300
            radius: 7
            color: Colors.panelFieldFill
            antialiasing: true
            CardBorder {
                radius: parent.radius
                borderColor: Colors.panelFieldBorder
            }
            Text {
                id: noMatch
                objectName: "languageNoMatch"
                visible: root.picker.rows.length === 0
                x: 10
                y: 14
                width: parent.width - 20
                text: root.picker.noMatchText
                wrapMode: Text.Wrap
                font: Typography.font(12)
                color: Colors.textSecondary
                textFormat: Text.PlainText
            }
            ListView {
                id: list
                objectName: "languageList"
                visible: root.picker.rows.length > 0
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.picker.rows
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: Item {
                    id: row
                    objectName: "languageRow_" + modelData.code
                    required property var modelData
                    readonly property bool isHighlighted: modelData.code === root.picker.highlighted
                    width: ListView.view.width
                    height: rowContent.implicitHeight + 10
                    enabled: !modelData.isDisabled
                    opacity: modelData.isDisabled ? 0.45 : 1
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.accessibleName
                    Accessible.selected: isHighlighted
                    Accessible.onPressAction: root.picker.highlight(modelData.code)

                    Rectangle {
                        anchors.fill: parent
                        radius: 5
                        color: row.isHighlighted ? Colors.tealWash : "transparent"
                    }
                    Row {
                        id: rowContent
                        x: 9
                        y: 5
                        width: parent.width - 18
                        spacing: 8
                        Item {
                            width: 10
                            height: 10
                            anchors.verticalCenter: parent.verticalCenter
                            SymbolIcon {
                                objectName: "languageCheckmark"
                                anchors.centerIn: parent
                                name: "checkmark"
                                size: 9
                                weight: Font.Bold
                                color: Colors.teal
                                opacity: row.modelData.isCurrent ? 1 : 0
                            }
                        }
                        Text {
                            id: rowName
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.name
                            font: Typography.font(12.5)
                            color: Colors.textPrimary
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                        }
                        Item {
                            width: Math.max(8, rowContent.width - 36 - rowName.implicitWidth - ownName.implicitWidth)
                            height: 1
                        }
                        // Where the two names don't fit side by side, the own name gives way.
                        Text {
                            id: ownName
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, rowContent.width - 42 - rowName.implicitWidth)
                            elide: Text.ElideRight
                            text: row.modelData.ownName
                            font: Typography.font(11.5)
                            color: Colors.textTertiary
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                        }
                    }
                    TapHandler {
                        onTapped: root.picker.highlight(row.modelData.code)
                    }
                    HoverWash {
                        cornerRadius: 5
                    }
                }
            }
        }

        // The buttons.
        Item {
            width: parent.width
            height: buttons.implicitHeight + 12
            Row {
                id: buttons
                anchors.right: parent.right
                y: 12
                spacing: 7
                CardButton {
                    objectName: "languageCancel"
                    text: qsTr("Cancel")
                    helpText: KeyNames.keyHelp(text, KeyNames.escape)
                    onClicked: root.picker.cancel()
                }
                CardButton {
                    objectName: "languageConfirm"
                    prominent: true
                    text: root.picker.confirmTitle
                    helpText: KeyNames.keyHelp(text, KeyNames.returnKey)
                    enabled: root.picker.canConfirm
                    onClicked: root.picker.confirm()
                }
            }
        }
    }
}
