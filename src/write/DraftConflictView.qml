import QtQuick
import QtQuick.Controls
import Parlavent

// A draft changed here and in the account: the account's copy and this computer's side by side,
// what differs marked, and the three answers. Nothing changes until one is chosen; Return keeps
// both.
Rectangle {
    id: conflict
    // A WriteViewModel.
    property QtObject model

    implicitWidth: 720
    implicitHeight: column.implicitHeight + 40
    color: Colors.windowBackground
    focus: true
    Keys.onReturnPressed: conflict.model.resolveConflict(0)
    Keys.onEnterPressed: conflict.model.resolveConflict(0)

    Column {
        id: column
        x: 20
        y: 20
        width: conflict.width - 40
        spacing: 12

        Text {
            objectName: "conflictHeading"
            width: parent.width
            text: conflict.model.conflictHeading
            font: Typography.font(15, Font.Bold)
            color: Colors.textPrimary
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            text: qsTr("What differs is highlighted. Nothing is lost until you choose.")
            font: Typography.font(12)
            color: Colors.textSecondary
            wrapMode: Text.Wrap
        }
        Row {
            width: parent.width
            spacing: 12
            Repeater {
                model: [
                    { name: "theirs", heading: conflict.model.theirsHeading, line: conflict.model.theirsDate, text: conflict.model.theirsText },
                    { name: "mine", heading: qsTr("On this computer"), line: qsTr("Not in your account yet"), text: conflict.model.mineText }
                ]
                delegate: Column {
                    required property var modelData
                    width: (column.width - 12) / 2
                    spacing: 2
                    Accessible.role: Accessible.Grouping
                    Accessible.name: modelData.heading
                    Text {
                        text: modelData.heading
                        font: Typography.font(13, Font.DemiBold)
                        color: Colors.textPrimary
                    }
                    Text {
                        text: modelData.line
                        font: Typography.font(11)
                        color: Colors.textTertiary
                    }
                    Item {
                        width: 1
                        height: 4
                    }
                    Rectangle {
                        width: parent.width
                        height: 260
                        radius: 7
                        color: Colors.panelFieldFill
                        border.color: Colors.panelFieldBorder
                        ScrollView {
                            anchors.fill: parent
                            anchors.leftMargin: 11
                            anchors.rightMargin: 11
                            anchors.topMargin: 9
                            anchors.bottomMargin: 9
                            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                            // The style's bar in the app's appearance.
                            palette.mid: Colors.textFaint
                            palette.dark: Colors.textTertiary
                            TextEdit {
                                objectName: modelData.name + "Text"
                                width: parent.width
                                readOnly: true
                                selectByMouse: true
                                textFormat: TextEdit.RichText
                                wrapMode: TextEdit.Wrap
                                text: modelData.text
                                font: Typography.font(12.5)
                                color: Colors.textPrimary
                            }
                        }
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: buttons.height
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Keep Both saves yours as a new draft.")
                font: Typography.font(11)
                color: Colors.textTertiary
            }
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 8
                ReviewButtonStyle {
                    objectName: "useSavedCopy"
                    size: "row"
                    text: qsTr("Use Saved Copy")
                    onClicked: conflict.model.resolveConflict(1)
                }
                ReviewButtonStyle {
                    objectName: "keepMine"
                    size: "row"
                    text: qsTr("Keep Mine")
                    onClicked: conflict.model.resolveConflict(2)
                }
                ReviewButtonStyle {
                    objectName: "keepBoth"
                    size: "row"
                    isProminent: true
                    text: qsTr("Keep Both")
                    onClicked: conflict.model.resolveConflict(0)
                }
            }
        }
    }
}
