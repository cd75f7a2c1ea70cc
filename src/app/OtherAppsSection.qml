import QtQuick
import Parlavent

// "Get Parlavent on": the family's other apps as a titled card of rows, each opening its page in
// the browser and saying "✓ Yours" for an app the account already uses. Asks the account's
// devices when it comes on screen.
Column {
    id: section
    property QtObject apps

    spacing: 8
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Get Parlavent on")
    Component.onCompleted: if (apps) apps.refresh()

    Row {
        spacing: 6
        AnimatedMark {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            size: 16
            mood: "idle"
            badgeRing: Colors.panelBackground
            Accessible.ignored: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Get Parlavent on")
            font: Typography.font(12, Font.DemiBold)
            color: Colors.textSecondary
        }
    }
    Rectangle {
        width: section.width
        height: rows.implicitHeight
        radius: 10
        color: Colors.sectionFill
        border.width: 1
        border.color: Colors.separator
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: section.apps ? section.apps.entries : []
                Column {
                    width: rows.width
                    Rectangle {
                        visible: index > 0
                        width: parent.width
                        height: 1
                        color: Colors.separator
                    }
                    // One entry: icon, title and subtitle, and the trailing action; a Tab stop.
                    TapButton {
                        id: entry
                        objectName: "otherApp." + modelData.kind
                        width: parent.width
                        height: entryRow.implicitHeight + 18
                        ringRadius: 8
                        Accessible.role: Accessible.Link
                        Accessible.name: modelData.label
                        Accessible.description: qsTr("Opens in your default browser.")
                        onActivated: section.apps.open(modelData.kind)
                        Row {
                            id: entryRow
                            x: 14
                            y: 9
                            width: parent.width - 28
                            spacing: 12
                            OtherAppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                kind: modelData.kind
                                size: 30
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: entryRow.width - 30 - action.implicitWidth - 2 * entryRow.spacing
                                spacing: 1
                                Text {
                                    width: parent.width
                                    text: modelData.title
                                    font: Typography.font(13, Font.Medium)
                                    color: Colors.textPrimary
                                    elide: Text.ElideRight
                                }
                                Text {
                                    width: parent.width
                                    text: modelData.subtitle
                                    font: Typography.font(12)
                                    color: Colors.textTertiary
                                    elide: Text.ElideRight
                                }
                            }
                            OtherAppAction {
                                id: action
                                anchors.verticalCenter: parent.verticalCenter
                                action: modelData.action
                                owned: modelData.owned
                                size: 12.5
                            }
                        }
                        HoverWash {
                            cornerRadius: 8
                        }
                    }
                }
            }
        }
    }
}
