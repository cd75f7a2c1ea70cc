import QtQuick
import QtQuick.Controls
import Parlavent

// The notices above the draft, top to bottom: the deleted draft with Undo, a failed save with
// "Try Again", the drafts that could not be opened, the draft's sync note, why text arrived, and
// the card that says other apps are out of reach without Accessibility access. Each shows only
// while it has something to say; the stack is as tall as what it shows.
Item {
    id: banners
    // A WriteViewModel.
    property QtObject model

    implicitHeight: stack.implicitHeight > 0 ? stack.y + stack.implicitHeight : 0

    DelayedBusy {
        id: undoBusy
        objectName: "undoBusy"
        busy: banners.model.isUndoing
        failed: banners.model.deletedFailed
    }

    Column {
        id: stack
        x: 16
        y: 12
        width: banners.width - 32
        spacing: 10

        Rectangle {
            objectName: "deletedBanner"
            visible: banners.model.hasDeleted
            width: parent.width
            height: deletedRow.implicitHeight + 16
            radius: 7
            color: Colors.panelBackground
            border.color: banners.model.deletedFailed ? Colors.dangerBannerBorder : Colors.separator
            Accessible.role: Accessible.Grouping
            Row {
                id: deletedRow
                x: 12
                y: 8
                width: parent.width - 24
                spacing: 8
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "trash"
                    size: 11.5
                    color: banners.model.deletedFailed ? Colors.warning : Colors.textSecondary
                    Accessible.ignored: true
                }
                Text {
                    objectName: "deletedLine"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 11.5 - undoSpinner.width - undoButton.width - 3 * 8
                    text: banners.model.deletedLine
                    font: Typography.font(11.5)
                    color: banners.model.deletedFailed ? Colors.warning : Colors.textPrimary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                BusyIndicator {
                    id: undoSpinner
                    objectName: "undoSpinner"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    // A failed undo takes it away at once. The style's spinner turns (and the
                    // window redraws) for as long as it runs, shown or not.
                    running: undoBusy.shown && !banners.model.deletedFailed
                    opacity: running ? 1 : 0
                }
                ReviewButtonStyle {
                    id: undoButton
                    objectName: "undo"
                    anchors.verticalCenter: parent.verticalCenter
                    size: "small"
                    text: qsTr("Undo")
                    enabled: !banners.model.isUndoing
                    Accessible.name: banners.model.undoLabel
                    onClicked: banners.model.undo()
                }
            }
        }

        Rectangle {
            objectName: "saveFailureBanner"
            visible: banners.model.hasSaveFailure
            width: parent.width
            height: failureRow.implicitHeight + 20
            radius: 7
            color: Colors.panelBackground
            border.color: Colors.dangerBannerBorder
            Row {
                id: failureRow
                x: 12
                y: 10
                width: parent.width - 24
                spacing: 8
                SymbolIcon {
                    name: "exclamationmark.triangle"
                    size: 12
                    color: Colors.warning
                    Accessible.ignored: true
                }
                Column {
                    width: parent.width - 20
                    spacing: 2
                    Text {
                        objectName: "saveFailureTitle"
                        width: parent.width
                        text: banners.model.saveFailureTitle
                        font: Typography.font(11.5)
                        color: Colors.warning
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "saveFailureDetail"
                        width: parent.width
                        text: banners.model.saveFailureDetail
                        font: Typography.font(11)
                        color: Colors.textSecondary
                        wrapMode: Text.Wrap
                    }
                    Item {
                        width: 1
                        height: 6
                    }
                    ReviewButtonStyle {
                        objectName: "tryAgain"
                        size: "small"
                        text: qsTr("Try Again")
                        onClicked: banners.model.retrySave()
                    }
                }
            }
        }

        Rectangle {
            objectName: "unopenedBanner"
            visible: banners.model.unopenedLine.length > 0
            width: parent.width
            height: visible ? unopenedText.implicitHeight + 20 : 0
            radius: 7
            color: Colors.panelBackground
            border.color: Colors.dangerBannerBorder
            Accessible.role: Accessible.StaticText
            Accessible.name: banners.model.unopenedLine
            Row {
                x: 12
                y: 10
                width: parent.width - 24
                spacing: 8
                SymbolIcon {
                    name: "exclamationmark.triangle"
                    size: 12
                    color: Colors.warning
                    Accessible.ignored: true
                }
                Text {
                    id: unopenedText
                    objectName: "unopenedText"
                    width: parent.width - 20
                    text: banners.model.unopenedLine
                    font: Typography.font(11.5)
                    color: Colors.warning
                    wrapMode: Text.Wrap
                }
            }
        }

        Repeater {
            // The sync note (which may offer the paid plan), then why text arrived.
            model: [banners.model.syncNote, banners.model.arrivalText]
            delegate: Rectangle {
                required property string modelData
                required property int index
                readonly property bool upgrade: index === 0 && banners.model.syncNoteOffersUpgrade
                objectName: "arrivalBanner"
                visible: modelData.length > 0
                width: stack.width
                height: visible ? Math.max(noteText.implicitHeight, upgradePill.visible ? upgradePill.height : 0) + 20 : 0
                radius: 7
                color: Colors.tealWash
                border.color: Colors.tealWashBorder
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData
                Row {
                    x: 12
                    y: 10
                    width: parent.width - 24
                    spacing: 8
                    SymbolIcon {
                        name: "exclamationmark.circle"
                        size: 12
                        color: Colors.accent
                        Accessible.ignored: true
                    }
                    Text {
                        id: noteText
                        objectName: "arrivalText"
                        width: parent.width - 20 - (upgradePill.visible ? upgradePill.width + 24 : 0)
                        text: modelData
                        font: Typography.tabularDigitsFont(11.5)
                        color: Colors.tealWashText
                        wrapMode: Text.Wrap
                    }
                    Item {
                        visible: upgradePill.visible
                        width: 8
                        height: 1
                    }
                    BrandPillButton {
                        id: upgradePill
                        objectName: "syncNoteUpgrade"
                        visible: upgrade
                        title: qsTr("Upgrade to Velto ↗")
                        minimumHeight: 28
                        fontSize: 12
                        Accessible.description: qsTr("Opens the pricing page in your browser.")
                        onActivated: banners.model.openUpgrade()
                    }
                }
            }
        }

        Rectangle {
            objectName: "accessibilityCard"
            visible: !banners.model.accessibilityGranted
            width: parent.width
            height: visible ? accessColumn.implicitHeight + 22 : 0
            radius: 7
            color: Colors.panelBackground
            border.color: Colors.separator
            Accessible.role: Accessible.Grouping
            Column {
                id: accessColumn
                x: 12
                y: 11
                width: parent.width - 24
                Row {
                    spacing: 8
                    bottomPadding: 5
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 3.5
                        color: Colors.warning
                    }
                    Text {
                        text: qsTr("Other apps are out of reach")
                        font: Typography.font(12, Font.DemiBold)
                        color: Colors.textPrimary
                    }
                }
                Text {
                    width: parent.width
                    bottomPadding: 9
                    text: qsTr("You can still check text here.")
                    font: Typography.font(11)
                    color: Colors.textSecondary
                    wrapMode: Text.Wrap
                }
                ReviewButtonStyle {
                    objectName: "grantAccess"
                    isProminent: true
                    size: "small"
                    text: qsTr("Grant Access…")
                    Accessible.description: qsTr("Opens the setup window, which asks the desktop for Accessibility access.")
                    onClicked: banners.model.grantAccess()
                }
            }
        }
    }
}
