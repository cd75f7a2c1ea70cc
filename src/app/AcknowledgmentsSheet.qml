import QtQuick
import Parlavent

// The projects Parlavent is built on and ships with, two to a row, and their licence notices in
// a scrolling box; "Done" (or Return, or Escape) closes the sheet.
Rectangle {
    id: sheet
    property QtObject acknowledgments
    readonly property bool hasNotices: acknowledgments !== null && acknowledgments.hasNotices
    // The height the sheet may take: below its natural height the notices box gets shorter (it
    // scrolls anyway), down to a few lines.
    property real availableHeight: Infinity
    signal dismissed()

    width: 660
    implicitHeight: sheetColumn.implicitHeight + 48
    height: implicitHeight
    color: Colors.windowBackground
    Keys.onReturnPressed: sheet.dismissed()
    Keys.onEnterPressed: sheet.dismissed()
    Keys.onEscapePressed: sheet.dismissed()

    // Done holds the keys while the sheet shows, with the focus ring.
    function takeFocus() {
        done.forceActiveFocus(Qt.ActiveWindowFocusReason)
    }

    Column {
        id: sheetColumn
        x: 24
        y: 24
        width: sheet.width - 48
        spacing: 16
        Text {
            id: heading
            text: qsTr("Acknowledgments")
            font: Typography.font(15, Font.DemiBold)
            color: Colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Grid {
            id: grid
            objectName: "acknowledgmentsGrid"
            width: parent.width
            columns: 2
            rowSpacing: 10
            columnSpacing: 10
            Repeater {
                model: sheet.acknowledgments ? sheet.acknowledgments.entries : []
                Column {
                    objectName: "acknowledgment"
                    width: (grid.width - grid.columnSpacing) / 2
                    spacing: 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.name + ", " + modelData.url + ", " + modelData.licence
                    Text {
                        width: parent.width
                        text: modelData.name
                        font: Typography.font(13, Font.DemiBold)
                        color: Colors.textPrimary
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: modelData.url + " · " + modelData.licence
                        font: Typography.font(11.5)
                        color: Colors.textSecondary
                        elide: Text.ElideRight
                    }
                }
            }
        }
        // The notices: a 220-point box that scrolls, or a line saying they are missing.
        Rectangle {
            objectName: "noticesBox"
            visible: sheet.hasNotices
            width: parent.width
            height: Math.max(60, Math.min(220, sheet.availableHeight - 48 - heading.implicitHeight - grid.height
                                              - doneRow.height - 3 * sheetColumn.spacing))
            radius: 8
            color: Colors.fieldBackground
            border.width: 1
            border.color: Colors.controlBorder
            clip: true
            Flickable {
                id: noticesScroll
                objectName: "noticesScroll"
                anchors.fill: parent
                anchors.margins: 1
                contentWidth: width
                contentHeight: notices.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                TextEdit {
                    id: notices
                    objectName: "noticesText"
                    width: noticesScroll.width
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 10
                    bottomPadding: 10
                    text: sheet.acknowledgments ? sheet.acknowledgments.notices : ""
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    font: Typography.monospacedFont(11)
                    color: Colors.textPrimary
                    selectionColor: Colors.tealHighlight
                    selectedTextColor: Colors.textPrimary
                    Accessible.name: qsTr("Third-party notices")
                }
                WheelHandler {
                    onWheel: (event) => {
                        noticesScroll.contentY = Math.max(0, Math.min(noticesScroll.contentHeight - noticesScroll.height,
                                                                      noticesScroll.contentY - event.angleDelta.y / 2))
                    }
                }
            }
        }
        Text {
            objectName: "noticesMissing"
            visible: !sheet.hasNotices
            text: qsTr("The third-party notices are missing from this copy of Parlavent.")
            font: Typography.font(12)
            color: Colors.textSecondary
        }
        Item {
            id: doneRow
            width: parent.width
            height: done.implicitHeight
            SettingsButton {
                id: done
                objectName: "acknowledgmentsDone"
                // The sheet is modal: Tab stays on its one control, not the window beneath.
                Keys.onTabPressed: {}
                Keys.onBacktabPressed: {}
                anchors.right: parent.right
                text: qsTr("Done")
                prominent: true
                onClicked: sheet.dismissed()
            }
        }
    }
}
