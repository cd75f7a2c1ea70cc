import QtQuick
import Parlavent

// The scrolling content of the reading card, the first that applies: the open report form, the
// report's thanks, the loading block, the status of a failed or signed-out translation, the word
// layout (a short selection with an explanation), else the passage layout.
Item {
    id: readingContent
    objectName: "readingContent"
    property QtObject model
    property var actions
    readonly property string shows: model.reports.view === "reasons" ? "reasons"
        : model.reports.view === "thanks" ? "thanks"
        : model.stateName === "loading" && !model.hasShownResult ? "loading"
        : !model.hasShownResult ? "status"
        : model.explainer.usesWordLayout ? "word" : "passage"

    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        objectName: "readingContentLoader"
        width: readingContent.width
        sourceComponent: {
            switch (readingContent.shows) {
            case "reasons": return reasonsView
            case "thanks": return thanksView
            case "loading": return loadingView
            case "status": return readingContent.model.stateName === "signedOut" ? signedOutView : failedView
            case "word": return wordView
            }
            return passageView
        }
    }

    Component {
        id: reasonsView
        ReportReasons {
            width: loader.width
            reporter: readingContent.model.reports.reporter
            showsKeys: true
            onCancel: readingContent.model.closeReport()
            onSignIn: {
                readingContent.model.status.signIn(false)
                readingContent.actions.openSettings("account")
            }
        }
    }
    Component {
        id: thanksView
        ReportThanks {
            width: loader.width
            text: readingContent.model.reports.message
        }
    }
    Component {
        id: loadingView
        Rectangle {
            objectName: "readingLoading"
            implicitHeight: loadingColumn.implicitHeight + 28
            radius: 8
            color: Colors.panelInsetFill
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Translating with Parlavent")
            CardBorder {
                radius: parent.radius
                borderColor: Colors.separator
            }
            Column {
                id: loadingColumn
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 10
                Accessible.ignored: true
                Skeleton {
                    active: true
                    width: parent.width
                    Text {
                        width: loadingColumn.width
                        text: readingContent.model.selectedText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: readingContent.model.isShortSelection ? 100 : 4
                        font: readingContent.model.isShortSelection ? Typography.font(28, Font.DemiBold) : Typography.font(14)
                    }
                }
                Skeleton {
                    active: true
                    Text {
                        text: qsTr("Copy \u00B7 Read aloud")
                        font: Typography.font(12)
                    }
                }
            }
        }
    }
    // The status of a translation without a result; a change between the two replaces the view.
    Component {
        id: signedOutView
        TranslateStatus {
            width: loader.width
            model: readingContent.model
            actions: readingContent.actions
        }
    }
    Component {
        id: failedView
        TranslateStatus {
            width: loader.width
            model: readingContent.model
            actions: readingContent.actions
        }
    }
    Component {
        id: wordView
        ReadingWordLayout {
            width: loader.width
            model: readingContent.model
            actions: readingContent.actions
            opacity: readingContent.model.stateName === "loading" ? 0.45 : 1
            enabled: readingContent.model.stateName !== "loading"
        }
    }
    Component {
        id: passageView
        ReadingPassageLayout {
            width: loader.width
            model: readingContent.model
            actions: readingContent.actions
            opacity: readingContent.model.stateName === "loading" ? 0.45 : 1
            enabled: readingContent.model.stateName !== "loading"
        }
    }
}
