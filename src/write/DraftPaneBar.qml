import QtQuick
import Parlavent

// The bar under the draft: the check button ("Check draft" or "Check selection"; a look-alike
// that cannot be pressed while there is nothing to check), Copy and its "Copied" confirmation,
// and the length hint. Over one check's size the notice takes its place, with a button that
// checks the first part. `pane` is a DraftPaneModel.
Item {
    id: bar
    property QtObject pane

    implicitHeight: pane && pane.isOverLimit ? notice.implicitHeight + 18 : 48

    // The view's own page, in the app's appearance (a widget's view is cleared to white).
    Rectangle {
        anchors.fill: parent
        color: Colors.windowBackground
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Colors.separator
    }

    component LengthHint: Text {
        objectName: "lengthHint"
        text: bar.pane ? bar.pane.lengthHint : ""
        font: Typography.monospacedFont(10)
        color: bar.pane && bar.pane.isOverLimit ? Colors.warning : Colors.textTertiary
        Accessible.role: Accessible.StaticText
        Accessible.name: bar.pane ? bar.pane.lengthHintLabel : ""
    }

    Row {
        id: checkRow
        objectName: "checkRow"
        visible: bar.pane !== null && !bar.pane.isOverLimit
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        ReviewButtonStyle {
            objectName: "check"
            visible: bar.pane !== null && bar.pane.canCheck
            anchors.verticalCenter: parent.verticalCenter
            isProminent: true
            size: "card"
            text: bar.pane ? bar.pane.checkTitle : ""
            help: bar.pane ? bar.pane.checkHelp : ""
            enabled: bar.pane !== null && !bar.pane.busy
            Accessible.description: qsTr("Runs the same check Parlavent uses on selected text.")
            onClicked: bar.pane.check()
        }

        Rectangle {
            objectName: "checkUnavailable"
            visible: bar.pane !== null && !bar.pane.canCheck
            anchors.verticalCenter: parent.verticalCenter
            width: unavailableText.implicitWidth + 28
            height: 26
            radius: 6
            color: Colors.panelBackground
            border.width: 1
            border.color: Colors.separator
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Check draft, unavailable")
            Text {
                id: unavailableText
                anchors.centerIn: parent
                text: qsTr("Check draft")
                font: Typography.font(11.5, Font.DemiBold)
                color: Colors.textMuted
            }
        }

        Text {
            objectName: "nothingToCheck"
            visible: bar.pane !== null && !bar.pane.canCheck
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("nothing to check yet")
            font: Typography.font(10.5)
            color: Colors.textTertiary
        }

        Rectangle {
            objectName: "copied"
            visible: bar.pane !== null && bar.pane.copied
            anchors.verticalCenter: parent.verticalCenter
            width: copiedRow.implicitWidth + 26
            height: 26
            radius: 6
            color: Colors.successBannerFill
            border.width: 1
            border.color: Colors.successBannerBorder
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Copied")
            Row {
                id: copiedRow
                anchors.centerIn: parent
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark"
                    size: 9.5
                    weight: Font.Bold
                    color: Colors.success
                    Accessible.ignored: true
                }
                Text {
                    text: qsTr("Copied")
                    font: Typography.font(11.5, Font.DemiBold)
                    color: Colors.success
                }
            }
        }

        ReviewButtonStyle {
            objectName: "copy"
            visible: bar.pane !== null && !bar.pane.copied && bar.pane.canCheck
            anchors.verticalCenter: parent.verticalCenter
            size: "card"
            text: qsTr("Copy")
            Accessible.name: qsTr("Copy draft")
            Accessible.description: qsTr("Copies the whole draft.")
            onClicked: bar.pane.copy()
        }
    }

    LengthHint {
        visible: bar.pane !== null && !bar.pane.isOverLimit && bar.pane.hasText
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
    }

    Column {
        id: notice
        objectName: "overLimitNotice"
        visible: bar.pane !== null && bar.pane.isOverLimit
        x: 22
        y: 10
        width: parent.width - 22 - 14
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(overLimitLine.implicitHeight, noticeHint.implicitHeight)
            Text {
                id: overLimitLine
                objectName: "overLimitLine"
                width: parent.width - noticeHint.implicitWidth - 8
                text: bar.pane ? bar.pane.overLimitLine : ""
                font: Typography.font(11)
                color: Colors.warning
                wrapMode: Text.Wrap
            }
            LengthHint {
                id: noticeHint
                anchors.right: parent.right
                anchors.baseline: overLimitLine.baseline
            }
        }

        Row {
            spacing: 8
            ReviewButtonStyle {
                objectName: "checkFirst"
                anchors.verticalCenter: parent.verticalCenter
                isProminent: true
                size: "draft"
                // The length the button shows is the length it checks.
                property int length: bar.pane ? bar.pane.checkFirstLength : 0
                text: bar.pane ? bar.pane.checkFirstTitle : ""
                enabled: bar.pane !== null && !bar.pane.busy
                onClicked: bar.pane.checkFirst(length)
            }
            Text {
                objectName: "selectLess"
                anchors.verticalCenter: parent.verticalCenter
                text: bar.pane ? bar.pane.selectLessText : ""
                font: Typography.font(11)
                color: Colors.textTertiary
            }
        }
    }
}
