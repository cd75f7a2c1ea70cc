import QtQuick
import Parlavent

// The trailing text of one of the family's other apps: "✓ Yours" in green when the account
// already uses it, else its action ("Add ↗", "Open ↗", …) as a link.
Text {
    property string action
    property bool owned: false
    property real size: 12.5

    objectName: "otherAppAction"
    text: owned ? qsTr("✓ Yours") : action
    font: Typography.font(size, owned ? Font.Medium : Font.Normal)
    color: owned ? Colors.success : Colors.tealText
}
