import QtQuick
import Parlavent

// The meaning of the selection under a reading result: a line, the Meaning heading that opens
// and folds it, the surrounding-context info, and while open the explanation, its placeholder,
// the failure with Try again, or the used-up credits.
Column {
    id: block
    objectName: "readingExplanation"
    property QtObject model
    property var actions

    spacing: 6

    Rectangle {
        width: block.width
        height: 1
        color: Colors.separator
    }
    Row {
        width: block.width
        spacing: 8
        Item {
            id: meaning
            objectName: "readingMeaningButton"
            width: block.width - chevron.width - (around.visible ? around.width + 8 : 0) - 8
            height: heading.implicitHeight + 4
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Meaning")
            Accessible.description: block.model.explainOpen ? qsTr("Open") : qsTr("Shut")
            Accessible.onPressAction: block.model.setExplainOpen()
            Text {
                id: heading
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Meaning").toUpperCase()
                font.family: Typography.monospacedFont(9).family
                font.pointSize: Typography.monospacedFont(9).pointSize
                font.letterSpacing: 0.9
                font.underline: meaningHover.hovered
                color: Colors.teal
            }
            HoverHandler {
                id: meaningHover
            }
            TapHandler {
                onTapped: block.model.setExplainOpen()
            }
        }
        Loader {
            id: around
            objectName: "readingAroundInfo"
            active: block.model.hasAround && block.model.hasReceipt
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: AroundInfo {
                info: block.model.makeAroundInfo()
            }
        }
        Item {
            id: chevron
            objectName: "readingMeaningChevron"
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
            SymbolIcon {
                anchors.centerIn: parent
                name: "chevron.down"
                size: 8
                weight: Font.Bold
                color: Colors.textTertiary
                rotation: block.model.explainOpen ? 180 : 0
            }
            TapHandler {
                onTapped: block.model.setExplainOpen()
            }
        }
    }
    Loader {
        objectName: "readingExplanationBody"
        active: block.model.explainOpen
        visible: active
        width: block.width
        sourceComponent: FadeIn {
            width: block.width
            implicitHeight: body.implicitHeight
            Loader {
                id: body
                width: block.width
                sourceComponent: block.model.hasExplanationText ? explanationText
                    : block.model.explaining === "failed" ? failedRow
                    : block.model.explaining === "creditsUsed" ? creditsNotice : bars
            }
        }
    }

    Component {
        id: explanationText
        Column {
            objectName: "explanationText"
            spacing: 4
            Text {
                objectName: "explanationMeaning"
                width: parent.width
                text: block.model.explanationMeaning
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Typography.font(12.5)
                color: Colors.textPrimary
            }
            Repeater {
                model: block.model.explanationExamples
                Text {
                    required property string modelData
                    width: parent.width
                    text: "\u201C" + modelData + "\u201D"
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(12)
                    color: Colors.textSecondary
                }
            }
        }
    }
    Component {
        id: failedRow
        Row {
            objectName: "explanationFailed"
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "exclamationmark.triangle"
                size: 11
                color: Colors.danger
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Couldn\u2019t find the meaning.")
                font: Typography.font(12)
                color: Colors.textSecondary
            }
            SettingsLink {
                objectName: "explanationRetry"
                anchors.verticalCenter: parent.verticalCenter
                size: 11.5
                text: qsTr("Try again")
                onClicked: block.model.explain()
            }
        }
    }
    Component {
        id: creditsNotice
        Column {
            objectName: "explanationCredits"
            spacing: 4
            Accessible.role: Accessible.Grouping
            Text {
                text: block.model.creditsTitle
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
            Text {
                width: parent.width
                text: block.model.creditsDetail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Typography.font(12)
                color: Colors.textSecondary
            }
        }
    }
    Component {
        id: bars
        Column {
            objectName: "explanationBars"
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Finding the meaning")
            Repeater {
                model: [1, 0.8, 0.55]
                Rectangle {
                    required property real modelData
                    width: parent.width * modelData
                    height: 9
                    radius: 4
                    color: Colors.panelInsetFill
                }
            }
        }
    }
}
