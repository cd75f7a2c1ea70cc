import QtQuick
import Parlavent

// The pill's Ask button: a cluster of stars and "Ask", drawn with the Ask gradient, or in the soft
// text colour without the stars while dimmed.
Item {
    id: segment
    property bool dimmed: false
    signal activated

    implicitWidth: 10 + label.implicitWidth + 13
    implicitHeight: label.implicitHeight + 12
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Ask AI about the selection")
    Accessible.onPressAction: if (segment.enabled) segment.activated()
    // A Tab stop where the pill stands in a window of the app's own (the setup demos).
    activeFocusOnTab: enabled
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            segment.activated()
        }
    }

    PillWash {
        anchors.fill: parent
        visible: hover.hovered && segment.enabled
        roundLeft: true
    }
    Row {
        id: label
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        SymbolIcon {
            objectName: "askStars"
            anchors.verticalCenter: parent.verticalCenter
            visible: !segment.dimmed
            name: "sparkles"
            size: 13
            weight: Font.DemiBold
            color: Colors.askGradient[0]
        }
        // The word in the gradient, leading to trailing: each letter takes the gradient's colour
        // at its middle.
        Text {
            id: word
            objectName: "askWord"
            readonly property string caption: qsTr("Ask")
            readonly property var stops: Colors.askGradient
            anchors.verticalCenter: parent.verticalCenter
            font: Typography.font(12, Font.Bold)
            color: Colors.textSecondary
            textFormat: segment.dimmed ? Text.PlainText : Text.StyledText
            text: segment.dimmed ? caption : painted(caption, stops)

            function mixed(from, to, t) {
                return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1)
            }
            function colourAt(t, stops) {
                return t < 0.5 ? mixed(stops[0], stops[1], t * 2) : mixed(stops[1], stops[2], (t - 0.5) * 2)
            }
            function painted(text, stops) {
                const whole = Math.max(1, metrics.advanceWidth(text))
                let out = ""
                for (let i = 0; i < text.length; ++i) {
                    const middle = metrics.advanceWidth(text.slice(0, i)) + metrics.advanceWidth(text[i]) / 2
                    const colour = colourAt(Math.min(1, middle / whole), stops)
                    out += "<font color=\"" + colour + "\">" + text[i].replace("&", "&amp;").replace("<", "&lt;") + "</font>"
                }
                return out
            }
            FontMetrics {
                id: metrics
                font: word.font
            }
        }
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: segment.activated()
    }
    FocusRing {
        cornerRadius: height / 2
    }
}
