import QtQuick
import Parlavent

// A settings card's row: title and detail, and a switch at the trailing edge whose label is the
// title. The row's objectName names the switch too ("<row>.switch").
Item {
    id: row
    property string title
    property string detail
    property bool checked
    signal toggled(bool on)
    width: parent.width
    implicitHeight: text.implicitHeight + 24
    SettingsRowText {
        id: text
        y: 12
        width: row.width - toggle.width - 14
        title: row.title
        detail: row.detail
    }
    SettingsSwitch {
        id: toggle
        objectName: row.objectName + ".switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        label: row.title
        checked: row.checked
        onToggled: on => row.toggled(on)
    }
}
