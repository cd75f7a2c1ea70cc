import QtQuick
import Parlavent

// The review popup's bottom bar: the line of an open report, the accepted-all line with its
// undo, or the footer note with "Return to text" and "Accept all".
Item {
    id: bottomBar
    objectName: "bottomBar"
    required property SuggestionsViewModel model
    required property ReviewRows rows
    required property ReviewAccepting accepting
    required property bool reportOpen
    required property bool showsAcceptedLine
    required property bool showsAcceptAll
    signal returnToField()

    height: bottomContent.height + 18
    Item {
        id: bottomContent
        x: 14
        y: 9
        width: parent.width - 28
        height: bottomBar.reportOpen ? pickingLine.implicitHeight
                : bottomBar.showsAcceptedLine ? undo.implicitHeight
                : footer.wide ? footerButtons.implicitHeight
                : footerNote.implicitHeight + 6 + footerButtons.implicitHeight
        Text {
            id: pickingLine
            objectName: "pickingLine"
            visible: bottomBar.reportOpen
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Picking a reason sends it.")
            font: Typography.font(11.5)
            color: Colors.textTertiary
        }
        Row {
            objectName: "acceptedLine"
            visible: bottomBar.showsAcceptedLine
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark.circle.fill"
                size: 13
                color: Colors.success
                Accessible.ignored: true
            }
            Text {
                objectName: "acceptedText"
                anchors.verticalCenter: parent.verticalCenter
                text: Typography.inflected(qsTr("^[%L1 fix](inflect: true) accepted", "", bottomBar.accepting.acceptedAllCount).arg(bottomBar.accepting.acceptedAllCount))
                font: Typography.monospacedFont(12.5)
                color: Colors.textPrimary
            }
        }
        ReviewButtonStyle {
            id: undo
            objectName: "Undo"
            visible: bottomBar.showsAcceptedLine
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Undo")
            size: "draft"
            help: KeyNames.keyHelp(text, "Ctrl+Z")
            Accessible.name: qsTr("Undo accepting %1 fixes", "", bottomBar.accepting.acceptedAllCount).arg(bottomBar.accepting.acceptedAllCount)
            onClicked: bottomBar.accepting.undoAcceptAll()
        }
        Item {
            id: footer
            visible: !bottomBar.reportOpen && !bottomBar.showsAcceptedLine
            anchors.fill: parent
            readonly property bool wide: footerNote.text.length === 0
                                         || footerNote.implicitWidth + 7 + footerButtons.implicitWidth <= width
            Text {
                id: footerNote
                objectName: "footerNote"
                visible: text.length > 0
                width: footer.wide ? Math.min(implicitWidth, footer.width - footerButtons.implicitWidth - 7)
                                   : footer.width
                y: footer.wide ? (footer.height - height) / 2 : 0
                text: bottomBar.model.footerNote
                font: Typography.font(11.5)
                color: Colors.textTertiary
                wrapMode: Text.Wrap
            }
            Row {
                id: footerButtons
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 7
                SettingsLink {
                    objectName: "Return to text"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Return to text")
                    size: 11.5
                    readonly property string help: qsTr("Put the cursor back where it was, without closing this review")
                    Accessible.description: qsTr("Returns focus to the text you selected. The review stays open.")
                    onClicked: bottomBar.returnToField()
                }
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    active: bottomBar.showsAcceptAll
                    visible: active
                    sourceComponent: FadeIn {
                        ReviewButtonStyle {
                            objectName: "Accept all"
                            text: qsTr("Accept all %1", "", bottomBar.rows.acceptableCount).arg(bottomBar.rows.acceptableCount)
                            size: "draft"
                            help: KeyNames.keyHelp(qsTr("Accept all"), KeyNames.shiftCommandReturn)
                            onClicked: bottomBar.accepting.acceptAll()
                        }
                    }
                }
            }
        }
    }
}
