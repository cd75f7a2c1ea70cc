import QtQuick
import Parlavent

// The direction of a translation: the source chip and the target chip joined by an arrow; a
// click pops up that side's menu of likely languages, whose last row opens the language picker.
// Inert before the first result. `bare` is the reading card's form: no captions, and no source
// chip while the card only explains the text.
Row {
    id: row
    objectName: "directionRow"
    property QtObject model
    property bool bare: true
    readonly property bool hasResult: model.hasShownResult

    spacing: 5
    enabled: hasResult
    Accessible.ignored: !hasResult

    Repeater {
        model: ["source", "target"]
        Row {
            id: side
            required property string modelData
            required property int index
            readonly property bool shown: modelData === "target" || !(row.bare && row.model.explanationOnly)
            visible: shown
            spacing: 5
            SymbolIcon {
                visible: side.index === 1 && !(row.bare && row.model.explanationOnly)
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.right"
                size: 9
                color: Colors.textTertiary
            }
            Item {
                id: chip
                objectName: side.modelData === "source" ? "directionSource" : "directionTarget"
                readonly property string value: row.model.chipValue(side.modelData)
                readonly property bool pending: row.model.chipPending(side.modelData)
                implicitWidth: content.implicitWidth + 15
                implicitHeight: content.implicitHeight + 6
                Accessible.role: Accessible.Button
                Accessible.name: value
                Accessible.onPressAction: row.model.openLanguageMenu(anchor, side.modelData)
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
                TapHandler {
                    onTapped: row.model.openLanguageMenu(anchor, side.modelData)
                }
            }
        }
    }
}
