import QtQuick
import Parlavent

// The direction of a translation: the source chip and the target chip joined by an arrow; a
// click pops up that side's menu of likely languages, whose last row opens the language picker.
// Inert before the first result. `bare` is the reading card's form: no captions, no "(detected)",
// and no source chip while the card only explains the text; else each chip has its caption.
// `menus` is the card model's language menus, which name the chips and pop up their menus.
Row {
    id: row
    objectName: "directionRow"
    property QtObject model
    property QtObject menus: model ? model.menus : null
    property bool bare: true
    readonly property bool hasResult: model.hasShownResult
    readonly property bool explainsOnly: bare && model.explainer.only

    spacing: 8
    enabled: hasResult
    Accessible.ignored: !hasResult

    Repeater {
        model: ["source", "target"]
        Row {
            id: side
            required property string modelData
            required property int index
            visible: modelData === "target" || !row.explainsOnly
            spacing: 8
            Text {
                objectName: "directionArrow"
                visible: side.index === 1 && !row.explainsOnly
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2192"
                font: Typography.font(12)
                color: Colors.textSecondary
                Accessible.ignored: true
            }
            TapButton {
                id: chip
                objectName: side.modelData === "source" ? "directionSource" : "directionTarget"
                // Read again whenever the shown result or the chosen languages change.
                readonly property string value: {
                    row.model.directionLabel
                    return row.menus.chipValue(side.modelData, row.bare)
                }
                readonly property bool pending: {
                    row.model.directionLabel
                    return row.menus.chipPending(side.modelData)
                }
                readonly property string caption: row.bare ? "" : side.modelData === "source" ? qsTr("From:") : qsTr("Into:")
                implicitWidth: content.implicitWidth + 15
                implicitHeight: content.implicitHeight + 6
                ringRadius: 5
                Accessible.name: {
                    row.model.directionLabel
                    return row.menus.chipAccessibleName(side.modelData)
                }
                onActivated: row.menus.openLanguageMenu(anchor, side.modelData)
                MenuAnchor {
                    id: anchor
                    view: chip
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    color: Colors.controlFill
                    CardBorder {
                        radius: parent.radius
                        borderColor: Colors.controlBorder
                    }
                }
                Row {
                    id: content
                    x: 8
                    y: 3
                    spacing: 5
                    Text {
                        objectName: chip.objectName + "Caption"
                        visible: chip.caption.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.caption
                        font: Typography.font(10.5, Font.Medium)
                        color: Colors.textTertiary
                    }
                    Skeleton {
                        active: chip.pending
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: chip.objectName + "Text"
                            text: chip.value
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            font: Typography.font(10.5, Font.DemiBold)
                            color: Colors.textPrimary
                        }
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.down"
                        size: 7
                        weight: Font.Bold
                        color: Colors.textSecondary
                    }
                }
                HoverWash {
                    cornerRadius: 5
                }
            }
        }
    }
}
