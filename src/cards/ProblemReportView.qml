import QtQuick
import QtQuick.Controls
import Parlavent

// The report-a-problem panel: the title with a close button, the optional note, what the report
// sends, the failure of the last try, and Cancel and Send; once sent, only the thanks line. The
// note field has the keyboard focus from the start; Return sends, Escape cancels.
FocusScope {
    id: view
    objectName: "problemReportView"
    required property QtObject model
    readonly property string phase: model.phaseName
    readonly property bool sending: phase === "sending"

    implicitWidth: 400
    implicitHeight: frame.implicitHeight
    focus: true

    Keys.onEscapePressed: model.close()

    Rectangle {
        id: frame
        anchors.fill: parent
        implicitHeight: header.height + 1 + content.implicitHeight + 24
        radius: 10
        color: Colors.panelBackground
        border.width: 1
        border.color: Colors.panelSeparator
        clip: true

        Item {
            id: header
            width: parent.width
            height: Math.max(titleText.implicitHeight, close.height) + 14
            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Colors.tealWash }
                    GradientStop { position: 1; color: Qt.rgba(Colors.tealWash.r, Colors.tealWash.g, Colors.tealWash.b, 0) }
                }
            }
            Text {
                id: titleText
                objectName: "problemReportTitle"
                x: 13
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 13 - close.width - 20
                text: view.model.title
                elide: Text.ElideRight
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            CloseButton {
                id: close
                objectName: "problemReportClose"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                key: KeyNames.escape
                onClicked: view.model.close()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Colors.panelSeparator
            }
        }

        Column {
            id: content
            x: 13
            y: header.height + 12
            width: parent.width - 26
            spacing: 9

            Text {
                objectName: "problemReportThanks"
                visible: view.phase === "sent"
                width: parent.width
                height: Math.max(28, implicitHeight)
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Thanks. Parlavent reads every report like this.")
                wrapMode: Text.Wrap
                font: Typography.font(12)
                color: Colors.success
            }

            Item {
                visible: view.phase !== "sent"
                width: parent.width
                height: 28
                Rectangle {
                    objectName: "problemReportFocusRing"
                    visible: note.activeFocus
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 7.5 + 1.5
                    color: "transparent"
                    border.width: 3
                    border.color: Colors.focusRing
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: Colors.fieldBackground
                    border.width: 1
                    border.color: Colors.controlBorder
                }
                TextField {
                    id: note
                    objectName: "problemReportNote"
                    anchors.fill: parent
                    leftPadding: 9
                    rightPadding: 9
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    background: null
                    focus: true
                    font: Typography.font(12.5)
                    color: Colors.textPrimary
                    placeholderText: qsTr("Add a note (optional)")
                    placeholderTextColor: Colors.textTertiary
                    text: view.model.note
                    onTextEdited: {
                        view.model.note = text
                        if (text !== view.model.note)
                            text = view.model.note
                    }
                    Accessible.name: qsTr("Note")
                    Keys.onReturnPressed: view.model.send()
                    Keys.onEnterPressed: view.model.send()
                    Component.onCompleted: forceActiveFocus()
                }
            }

            Text {
                objectName: "problemReportDisclosure"
                visible: view.phase !== "sent"
                width: parent.width
                text: view.model.disclosure
                wrapMode: Text.Wrap
                font: Typography.font(11)
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.max(15.4, Typography.fontLineHeight(11))
                color: Colors.textTertiary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "problemReportFailure"
                visible: view.phase === "failed"
                width: parent.width
                text: view.model.failureMessage
                wrapMode: Text.Wrap
                font: Typography.font(11)
                color: Colors.danger
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            Row {
                visible: view.phase !== "sent"
                anchors.right: parent.right
                spacing: 7
                ReviewSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.sending
                    isBusy: view.sending
                }
                SettingsButton {
                    objectName: "problemReportCancel"
                    text: qsTr("Cancel")
                    onClicked: view.model.close()
                }
                SettingsButton {
                    objectName: "problemReportSend"
                    text: qsTr("Send")
                    prominent: true
                    enabled: !view.sending
                    onClicked: view.model.send()
                }
            }
        }
    }
}
