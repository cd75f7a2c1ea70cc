import QtQuick
import Parlavent

// The year notice and the links to the privacy and terms pages, at the foot of the About tab.
Item {
    id: footer
    // A SettingsViewModel.
    property QtObject model

    implicitHeight: line.implicitHeight + 12
    Rectangle {
        width: parent.width
        height: 1
        color: Colors.separator
    }
    Row {
        id: line
        y: 12
        spacing: 8
        Text {
            objectName: "copyright"
            text: footer.model.copyrightLine
            textFormat: Text.PlainText
            font: Typography.font(11.5)
            color: Colors.textMuted
        }
        Text {
            text: "\u00B7"
            font: Typography.font(11.5)
            color: Colors.textMuted
            Accessible.ignored: true
        }
        SettingsLink {
            objectName: "privacyLink"
            text: qsTr("Privacy Policy")
            size: 11.5
            color: Colors.textSecondary
            onClicked: footer.model.openPrivacy()
        }
        Text {
            text: "\u00B7"
            font: Typography.font(11.5)
            color: Colors.textMuted
            Accessible.ignored: true
        }
        SettingsLink {
            objectName: "termsLink"
            text: qsTr("Terms of Use")
            size: 11.5
            color: Colors.textSecondary
            onClicked: footer.model.openTerms()
        }
    }
}
