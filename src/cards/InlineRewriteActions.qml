import QtQuick
import QtQuick.Controls
import Parlavent

// The action bar of the focused proposal: Replace (its tooltip names Return), Copy, Read aloud,
// then the angle chip and Report at the far end.
Item {
    id: bar
    property string label
    property bool isSpeaking: false
    property string speakLabel
    property string speakMissing
    property bool offersReport: false
    // The button the card keys' Tab has reached ("replace", "copy", "speak", "report"), or none.
    property string focusedAction: ""
    signal accept()
    signal copy()
    signal speak()
    signal report()

    objectName: "rewriteActions"
    implicitHeight: Math.max(leading.implicitHeight, trailing.implicitHeight)

    Row {
        id: leading
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        ReviewButtonStyle {
            objectName: "replaceButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Replace")
            isProminent: true
            size: "draft"
            help: KeyNames.keyHelp(qsTr("Replace selection"), KeyNames.returnKey)
            Accessible.name: qsTr("Replace selection")
            onClicked: bar.accept()
            FocusRing {
                shown: bar.focusedAction === "replace"
            }
        }
        Item {
            width: 3
            height: 1
        }
        Item {
            objectName: "copyButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Copy")
            Accessible.onPressAction: bar.copy()
            ToolTip.text: qsTr("Copy")
            ToolTip.visible: copyHover.hovered
            ToolTip.delay: 700
            SymbolIcon {
                anchors.centerIn: parent
                name: "doc.on.doc"
                size: 11.5
                weight: Font.Medium
                color: Colors.textSecondary
            }
            HoverWash {
                id: copyHover
                cornerRadius: 5
            }
            TapHandler {
                onTapped: bar.copy()
            }
            FocusRing {
                cornerRadius: 5
                shown: bar.focusedAction === "copy"
            }
        }
        SpeakButton {
            anchors.verticalCenter: parent.verticalCenter
            isSpeaking: bar.isSpeaking
            label: bar.speakLabel
            missing: bar.speakMissing
            onAction: bar.speak()
            FocusRing {
                cornerRadius: 5
                shown: bar.focusedAction === "speak"
            }
        }
    }
    Row {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        AngleChip {
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.label.length > 0
            text: bar.label
        }
        QuietReportButton {
            objectName: "reportButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.offersReport
            title: qsTr("Report…")
            onAction: bar.report()
            FocusRing {
                cornerRadius: 5
                shown: bar.focusedAction === "report"
            }
        }
    }
}
