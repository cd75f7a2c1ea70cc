import QtQuick
import QtQuick.Layouts
import Parlavent

// Why an ask was declined or went off topic, read from its model (an AskModel): the explanation
// with its Report…, the report's reasons while it is open, then its thanks.
Column {
    id: problem
    property QtObject model
    readonly property QtObject reporter: model ? model.reporter : null
    readonly property bool refusalReport: reporter !== null && model.reportsRefusal

    visible: refusalReport || (model !== null && model.problem.length > 0)
    spacing: 6

    // The refusal: its report's reasons, its thanks, or the explanation.
    Rectangle {
        objectName: "askRefusalReasons"
        visible: problem.refusalReport && problem.reporter.isOpen
        width: problem.width
        height: visible ? reasons.implicitHeight + 24 : 0
        radius: 8
        color: Colors.sectionFill
        border.color: Colors.separator
        ReportReasons {
            id: reasons
            x: 12
            y: 12
            width: parent.width - 24
            reporter: parent.visible ? problem.reporter : null
            showsKeys: true
            onCancel: problem.model.closeReport()
            onSignIn: problem.model.signInToReport()
        }
    }
    ReportThanks {
        visible: problem.refusalReport && !problem.reporter.isOpen && problem.reporter.phaseName === "sent"
        width: problem.width
        text: problem.reporter ? problem.reporter.phaseMessage : ""
    }
    Column {
        visible: problem.model !== null && problem.model.problem.length > 0 && !(problem.refusalReport
                 && (problem.reporter.isOpen || problem.reporter.phaseName === "sent"))
        width: problem.width
        spacing: 4
        RowLayout {
            width: parent.width
            spacing: 8
            Text {
                objectName: "askProblem"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: problem.model ? problem.model.problem : ""
                font: Typography.font(11.5)
                color: Colors.danger
            }
            QuietReportButton {
                objectName: "askProblemReport"
                visible: problem.model !== null && problem.model.canReport
                title: qsTr("Report…")
                onAction: problem.model.report()
            }
        }
        ReportNotice {
            visible: problem.reporter !== null && problem.reporter.phaseName === "refused"
            width: parent.width
            text: problem.reporter ? problem.reporter.phaseMessage : ""
        }
    }
}
