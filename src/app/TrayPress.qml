import QtQuick
import Parlavent

// The pressable part of a tray control, laid over its label: the whole label is the hit area,
// a press hands the control's tile to the tray once, the pointer washes it, and the keyboard
// focus rings it. Its objectName is the tile's raw value, the control's accessibility identifier.
Item {
    id: press
    property QtObject tray
    property string tile
    property real cornerRadius: 14
    property bool washes: true
    // Whether the press draws the focus ring itself (off where a part of the label draws it).
    property bool drawsRing: true
    property string label: qsTranslate("TrayTile", tile)
    property string hint: ""
    property string tooltip: ""
    // A toggle's state in words ("On", "Until 3:00 PM"). Not named "value": Qt would tell screen
    // readers of its changes as of a value the control has none of.
    property string stateText: ""
    property bool isToggle: false
    property bool isOn: false
    property bool isLink: false
    readonly property bool focusShown: tray !== null && tray.focused === tile && tile.length > 0

    objectName: tile
    anchors.fill: parent
    Accessible.role: isLink ? Accessible.Link : (isToggle ? Accessible.CheckBox : Accessible.Button)
    Accessible.name: label
    Accessible.description: hint
    Accessible.checkable: isToggle
    Accessible.checked: isToggle && isOn
    Accessible.onPressAction: press.activate()
    // A screen reader flips a switch with Toggle, as Space does.
    Accessible.onToggleAction: if (press.isToggle) press.activate()
    Accessible.focusable: true
    // The tray's keys move its own ring; the ringed control also takes the keyboard focus, so that
    // assistive software hears which one it is, and gives it back with the ring, so that no tile
    // reads as focused after the tray opens again.
    onFocusShownChanged: {
        if (focusShown)
            press.forceActiveFocus(Qt.TabFocusReason)
        else if (press.activeFocus)
            press.focus = false
    }

    function activate() {
        if (press.enabled && press.tray)
            press.tray.act(press.tile)
    }

    MouseArea {
        id: area
        objectName: "trayPressArea"
        anchors.fill: parent
        hoverEnabled: press.tooltip.length > 0
        onClicked: press.activate()
    }
    HoverWash {
        cornerRadius: press.cornerRadius
        active: press.washes
    }
    TrayFocusRing {
        cornerRadius: press.cornerRadius
        shown: press.focusShown && press.drawsRing
    }
    Loader {
        active: press.tooltip.length > 0 && area.containsMouse
        sourceComponent: TrayTooltip {
            text: press.tooltip
            control: press
        }
    }
}
