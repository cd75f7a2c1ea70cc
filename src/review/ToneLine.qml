import QtQuick
import QtQuick.Controls
import Parlavent

// How the checked text sounds: the tone labels as emoji chips, whether the tone fits the writing
// context and, when a label does not fit, the words that carry it and one way out. `tone` is the
// review model's tone map (labels, fits, context, wayOut, wayOutTitle, quote, quoteLabel).
Column {
    id: line
    property var tone: ({})
    property bool isEnabled: true
    readonly property bool fits: tone.fits === true
    readonly property string context: tone.context || ""
    signal wayOut(string label)

    objectName: "toneLine"
    spacing: 6
    Accessible.role: Accessible.Grouping

    Item {
        width: line.width
        height: Math.max(chips.implicitHeight, fit.implicitHeight)
        Row {
            id: chips
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Sounds")
                font: Typography.font(11.5)
                color: Colors.textTertiary
            }
            Repeater {
                model: line.tone.labels || []
                Pill {
                    objectName: "toneChip"
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.emoji
                    size: 11.5
                    weight: Font.DemiBold
                    horizontalPadding: 4
                    verticalPadding: 0
                    radius: 4
                    readonly property string look: !modelData.flagged ? "plain" : modelData.harsh ? "red" : "slate"
                    foreground: look === "red" ? Colors.issueInk : look === "slate" ? Colors.slate : Colors.textPrimary
                    fill: look === "red" ? Colors.issueTint : look === "slate" ? Colors.slateTint : Colors.controlFill
                    hasBorder: look !== "plain"
                    borderColor: foreground
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.title
                    HoverHandler {
                        id: chipHover
                    }
                    ToolTip.text: modelData.title
                    ToolTip.visible: chipHover.hovered
                    ToolTip.delay: 700
                }
            }
        }
        Row {
            id: fit
            objectName: "toneFit"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            readonly property color tint: line.fits ? Colors.success : Colors.issueInk
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: line.fits ? "checkmark" : "exclamationmark.triangle"
                size: line.fits ? 9 : 9.5
                weight: line.fits ? Font.Bold : Font.DemiBold
                color: fit.tint
            }
            Text {
                objectName: "toneFitText"
                anchors.verticalCenter: parent.verticalCenter
                text: line.fits ? qsTr("Fits %1").arg(line.context) : qsTr("Not quite right for %1").arg(line.context)
                textFormat: Text.PlainText
                font: Typography.font(11.5)
                color: fit.tint
            }
        }
    }
    Row {
        objectName: "toneWayOutRow"
        visible: (line.tone.wayOut || "").length > 0
        width: line.width
        spacing: 8
        Text {
            objectName: "toneQuote"
            anchors.verticalCenter: parent.verticalCenter
            visible: (line.tone.quote || "").length > 0
            width: Math.min(implicitWidth, line.width - wayOutLink.implicitWidth - 8)
            text: line.tone.quote || ""
            textFormat: Text.PlainText
            font: Typography.font(11.5)
            color: Colors.textSecondary
            elide: Text.ElideMiddle
            maximumLineCount: 1
            Accessible.name: line.tone.quoteLabel || ""
        }
        SettingsLink {
            id: wayOutLink
            objectName: "toneWayOut"
            anchors.verticalCenter: parent.verticalCenter
            text: line.tone.wayOutTitle || ""
            size: 11.5
            enabled: line.isEnabled
            opacity: enabled ? 1 : 0.45
            Accessible.description: qsTr("Rewrites the text in a tone that suits %1.").arg(line.context)
            onClicked: if (line.isEnabled) line.wayOut(line.tone.wayOut)
        }
    }
}
