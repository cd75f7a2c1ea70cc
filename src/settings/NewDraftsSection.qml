import QtQuick
import Parlavent

// The two switches every new Write draft starts with. Each draft can still change its own.
Column {
    id: section
    // A ProfilePanelModel (draftsUnderline, draftsPredict).
    property QtObject model

    spacing: 7
    Column {
        x: 2
        width: section.width - 4
        spacing: 2
        Text {
            text: qsTr("New drafts")
            font: Typography.font(12.5, Font.Bold)
            color: Colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            text: qsTr("What a draft starts with. Each\u00A0draft can still turn them on or\u00A0off.")
            wrapMode: Text.Wrap
            font: Typography.font(11)
            color: Colors.textTertiary
        }
    }
    Card {
        width: section.width
        fill: Colors.sectionFill
        borderColor: Colors.separator
        horizontalPadding: 16
        verticalPadding: 2
        radius: 10
        Column {
            width: section.width - 34
            SettingsSwitchRow {
                objectName: "newDrafts.underlines"
                title: qsTr("Auto-check")
                detail: qsTr("Grammar, spelling and tone, checked as you type. Each\u00A0check\u00A0spends\u00A0credits.")
                checked: section.model.draftsUnderline
                onToggled: on => section.model.draftsUnderline = on
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Colors.separator
            }
            SettingsSwitchRow {
                objectName: "newDrafts.predict"
                title: qsTr("Predict as you type")
                detail: qsTr("The next words after the caret, in Write on the\u00A0web.")
                checked: section.model.draftsPredict
                onToggled: on => section.model.draftsPredict = on
            }
        }
    }
}
