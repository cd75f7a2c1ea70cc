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
        Text {
            objectName: "privacyLink"
            text: qsTr("Privacy Policy")
            font.family: Typography.font(11.5).family
            font.pointSize: Typography.font(11.5).pointSize
            font.underline: privacyHover.underlined
            color: Colors.textSecondary
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: footer.model.openPrivacy()
            HoverUnderline { id: privacyHover }
            TapHandler { onTapped: footer.model.openPrivacy() }
        }
        Text {
            text: "\u00B7"
            font: Typography.font(11.5)
            color: Colors.textMuted
            Accessible.ignored: true
        }
        Text {
            objectName: "termsLink"
            text: qsTr("Terms of Use")
            font.family: Typography.font(11.5).family
            font.pointSize: Typography.font(11.5).pointSize
            font.underline: termsHover.underlined
            color: Colors.textSecondary
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: footer.model.openTerms()
            HoverUnderline { id: termsHover }
            TapHandler { onTapped: footer.model.openTerms() }
        }
    }
}
