import QtQuick
import Parlavent

// A pop-up choice field. It shows the chosen option's title (or the placeholder) with a chevron;
// a click opens a native menu of the options with the chosen one checked and placed over the
// field. It never changes `selection` itself: it calls `selected(option)` and the caller updates
// its state. Looks: "field" (a full-width input box) and "control" (a compact chip).
// Assistive software reads `label` as its name and the shown text as its value (with `hint`).
Item {
    id: field
    property var options: []
    property var selection: undefined
    property var title: function(option) { return String(option) }
    property var menuTitle: null // function(option), when the menu's texts differ
    property string placeholder
    property string look: "field"
    property real controlHeight: 24
    property var disabledOptions: []
    property var openAction: null // function(); when set, a click runs it instead of the menu
    property string label
    property string hint
    readonly property bool hasSelection: selection !== undefined && selection !== null
    readonly property string shownText: hasSelection ? title(selection) : placeholder
    readonly property alias menuAnchor: anchor
    signal selected(var option)

    implicitWidth: look === "field" ? 160 : chip.implicitWidth + 20
    implicitHeight: look === "field" ? fieldRow.implicitHeight + 14 : controlHeight
    // Tab skips a disabled control.
    activeFocusOnTab: enabled
    Keys.onPressed: (event) => {
        if (KeyNames.opensMenu(event.key, event.modifiers)) {
            event.accepted = true
            field.open()
        }
    }
    Accessible.role: Accessible.ComboBox
    Accessible.name: label.length > 0 ? label : shownText
    // Qt's accessible items carry no value of their own: the shown text leads the description.
    Accessible.description: label.length === 0 ? hint : hint.length > 0 ? qsTr("%1. %2").arg(shownText).arg(hint) : shownText
    Accessible.onPressAction: field.open()

    function open() {
        if (openAction) {
            openAction()
            return
        }
        const choices = []
        for (let i = 0; i < options.length; ++i) {
            const option = options[i]
            choices.push({
                title: menuTitle ? menuTitle(option) : title(option),
                checked: hasSelection && option === selection,
                enabled: disabledOptions.indexOf(option) < 0,
                action: function() { field.selected(option) }
            })
        }
        anchor.popUpChoices(choices)
    }

    MenuAnchor {
        id: anchor
        view: field
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: field.look === "field" ? Colors.fieldBackground : Colors.controlFill
        antialiasing: true
        CardBorder {
            radius: 6
            borderColor: Colors.controlBorder
        }
    }
    Row {
        id: fieldRow
        visible: field.look === "field"
        x: 10
        width: parent.width - 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            objectName: "fieldMenuText"
            width: parent.width - 6 - chevronField.width
            anchors.verticalCenter: parent.verticalCenter
            text: field.shownText
            textFormat: Text.PlainText
            font: Typography.font(12.5)
            color: field.hasSelection ? Colors.textPrimary : Colors.textSecondary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        SymbolIcon {
            id: chevronField
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: 8.5
            weight: Font.DemiBold
            color: Colors.textSecondary
        }
    }
    Row {
        id: chip
        visible: field.look === "control"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Text {
            objectName: "fieldMenuControlText"
            anchors.verticalCenter: parent.verticalCenter
            text: field.shownText
            textFormat: Text.PlainText
            font: Typography.font(11.5)
            color: Colors.textPrimary
            maximumLineCount: 1
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: 7.5
            weight: Font.Bold
            color: Colors.textSecondary
        }
    }
    HoverWash {
        cornerRadius: 6
    }
    TapHandler {
        onTapped: field.open()
    }
    FocusRing {
        cornerRadius: 6
    }
}
