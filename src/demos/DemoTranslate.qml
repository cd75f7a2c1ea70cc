import QtQuick
import Parlavent

// A picture of the Translate window on a selection from Spanish into English. With a profile it
// is the card for editable text (the user's text, then one card per translation); without, the
// translation of read-only text with Copy and Read aloud.
DemoWindowFrame {
    id: translate
    property string original
    property var translations: []
    property bool hasProfile: false
    property string profile
    readonly property string source: DemoPictures.languageName("es")
    readonly property string target: DemoPictures.languageName("en")

    title: qsTr("Translate")
    Item {
        width: 498
        height: header.implicitHeight + 20
        Row {
            id: header
            x: 14
            y: 10
            width: parent.width - 28
            spacing: 10
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                DemoChip {
                    label: qsTr("From:")
                    value: qsTr("%1 (detected)").arg(translate.source)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2192"
                    font: Typography.font(12)
                    color: Colors.textSecondary
                }
                DemoChip {
                    label: qsTr("Into:")
                    value: translate.target
                }
            }
            Text {
                objectName: "demoTranslateCount"
                visible: translate.hasProfile
                anchors.verticalCenter: parent.verticalCenter
                text: DemoPictures.countLabel(translate.translations.length, true) + " \u00B7"
                textFormat: Text.PlainText
                font: Typography.tabularDigitsFont(12)
                color: Colors.textSecondary
            }
            Text {
                objectName: "demoTranslateProfile"
                visible: translate.hasProfile
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, header.width - x))
                text: translate.profile
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Typography.font(12)
                color: Colors.textPrimary
            }
        }
    }
    YourTextStrip {
        width: 498
        text: translate.original
        label: translate.hasProfile ? qsTr("Your text · %1").arg(translate.source) : qsTr("Original · %1").arg(translate.source)
        lineLimit: translate.hasProfile ? 6 : 1
    }
    DemoCards {
        visible: translate.hasProfile
        width: 498
        original: translate.original
        replacements: translate.hasProfile ? translate.translations : []
        scope: "wholeSelection"
        highlightsChanges: false
    }
    Item {
        visible: !translate.hasProfile
        width: 498
        height: box.height + 10
        Rectangle {
            id: box
            x: 10
            width: parent.width - 20
            height: boxColumn.implicitHeight + 28
            radius: 8
            color: Colors.panelInsetFill
            border.width: 1
            border.color: Colors.accent
            antialiasing: true
            Column {
                id: boxColumn
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 10
                Text {
                    objectName: "demoTranslation"
                    width: parent.width
                    text: translate.translations.length > 0 ? translate.translations[0] : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(14)
                    color: Colors.textPrimary
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Typography.lineHeight(20.3 / 14, 14)
                    topPadding: Typography.linePadding(20.3 / 14, 14)
                    bottomPadding: topPadding
                }
                Row {
                    spacing: 8
                    ReviewButtonStyle {
                        text: qsTr("Copy")
                        isProminent: true
                        size: "card"
                    }
                    ReviewButtonStyle {
                        text: qsTr("Read aloud")
                        size: "card"
                    }
                }
            }
        }
    }
}
