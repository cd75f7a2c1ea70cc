import QtQuick
import Parlavent

// A toggle tile of the tray (Auto-check, Pause): a symbol circle, lit in the accent colour while
// on, beside a title and a second line that keeps its height when empty.
Item {
    id: toggle
    property QtObject tray
    property string tile
    property string symbol
    property string title
    property string detail: ""
    property bool isOn: false

    implicitHeight: toggleRow.implicitHeight + 20
    opacity: enabled ? 1 : 0.4

    TrayCard {
        anchors.fill: parent
    }
    Row {
        id: toggleRow
        x: 10
        y: 10
        width: toggle.width - 20
        spacing: 9
        Rectangle {
            id: toggleCircle
            objectName: "toggleCircle"
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 16
            color: toggle.isOn ? Colors.teal : Colors.trayWell
            Behavior on color {
                enabled: !Motion.drawsStill
                ColorAnimation {
                    duration: 150
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.easeInOutCurve
                }
            }
            SymbolIcon {
                anchors.centerIn: parent
                name: toggle.symbol
                size: 14
                weight: Font.Medium
                color: toggle.isOn ? Colors.onAccent : Colors.textPrimary
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - toggleCircle.width - parent.spacing
            // The title at its full size, measured: when it needs more than two lines it
            // shrinks to 80 % rather than being cut.
            Text {
                id: fullTitle
                visible: false
                width: parent.width
                text: toggle.title
                font: Typography.font(12, Font.DemiBold)
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "toggleTitle"
                width: parent.width
                text: toggle.title
                font: Typography.font(fullTitle.lineCount > 2 ? 12 * 0.8 : 12, Font.DemiBold)
                color: Colors.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "toggleDetail"
                width: parent.width
                // A blank line keeps the tile's height when there is no second line.
                text: toggle.detail.length > 0 ? toggle.detail : " "
                font: Typography.tabularDigitsFont(11)
                color: Colors.textTertiary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                // The tile's switch reads it as its value.
                Accessible.ignored: true
            }
        }
    }
    TrayPress {
        tray: toggle.tray
        tile: toggle.tile
        cornerRadius: 14
        washes: toggle.enabled
        isToggle: true
        isOn: toggle.isOn
        label: toggle.title
        stateText: toggle.tray ? toggle.tray.toggleValue(toggle.isOn, toggle.detail) : ""
        Accessible.description: stateText
    }
}
