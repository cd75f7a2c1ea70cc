import QtQuick
import Parlavent

// The projects Parlavent is built on and ships with, two to a row, and their licence notices in
// a scrolling box that Tab reaches and the arrow and page keys scroll; "Done" (or Return, or
// Escape) closes the sheet.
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
    // The sheet is modal: Tab and Shift+Tab go between its notices and Done, never the window beneath.
    function nextStop(from) {
        const to = from === done && sheet.hasNotices ? notices : done
        to.forceActiveFocus(Qt.TabFocusReason)
    }
    function scrollNotices(by) {
        noticesScroll.contentY = Math.max(0, Math.min(noticesScroll.contentHeight - noticesScroll.height,
                                                      noticesScroll.contentY + by))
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
            // The box's own outline is its ring while the notices hold the keys (a ring outside would
            // be clipped by the sheet's column).
            border.width: notices.activeFocus ? 2 : 1
            border.color: notices.activeFocus ? Colors.accent : Colors.controlBorder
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
                    Keys.onTabPressed: sheet.nextStop(notices)
                    Keys.onBacktabPressed: sheet.nextStop(notices)
                    Keys.onUpPressed: sheet.scrollNotices(-40)
                    Keys.onDownPressed: sheet.scrollNotices(40)
                    Keys.onPressed: (event) => {
                        const page = noticesScroll.height - 40
                        const by = ({[Qt.Key_PageUp]: -page, [Qt.Key_PageDown]: page, [Qt.Key_Space]: page,
                                     [Qt.Key_Home]: -noticesScroll.contentHeight, [Qt.Key_End]: noticesScroll.contentHeight})[event.key]
                        if (by !== undefined) {
                            sheet.scrollNotices(by)
                            event.accepted = true
                        }
                    }
                }
                WheelHandler {
                    onWheel: (event) => sheet.scrollNotices(-event.angleDelta.y / 2)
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
                Keys.onTabPressed: sheet.nextStop(done)
                Keys.onBacktabPressed: sheet.nextStop(done)
                anchors.right: parent.right
                text: qsTr("Done")
                prominent: true
                onClicked: sheet.dismissed()
            }
        }
    }
}
