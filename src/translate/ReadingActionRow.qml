import QtQuick
import QtQuick.Controls
import Parlavent

// Copy, Read aloud and Report under a reading result; disabled while a translation loads.
Row {
    id: row
    objectName: "readingActionRow"
    property QtObject model

    spacing: 6
    enabled: model.stateName !== "loading"

    TapButton {
        objectName: "readingCopy"
        width: 22
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        ringRadius: 5
        Accessible.name: qsTr("Copy")
        onActivated: row.model.copy()
        ToolTip.text: qsTr("%1 \u00B7 %2").arg(qsTr("Copy")).arg(KeyNames.returnKey)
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
    }
    SpeakButton {
        objectName: "readingSpeakResult"
        anchors.verticalCenter: parent.verticalCenter
        label: qsTr("Read aloud")
        isSpeaking: row.model.speakingText.length > 0 && row.model.speakingText === row.model.copyText
        missing: row.model.missingVoice(row.model.copyText, row.model.resultLanguage)
        onAction: row.model.speak(row.model.copyText, row.model.resultLanguage)
    }
    Item {
        width: Math.max(0, row.parent ? row.parent.width - x - report.width : 0)
        height: 1
    }
    QuietReportButton {
        id: report
        objectName: "readingReport"
        visible: row.model.offersReport
        width: visible ? implicitWidth : 0
        anchors.verticalCenter: parent.verticalCenter
        title: qsTr("Report\u2026")
        onAction: row.model.startReport(0)
    }
}
