import QtQuick
import Parlavent

// The whole content of the Setup window: the hello and done pages over the whole window, the
// sidebar beside the page of the steps between, and the close control over everything. While it
// shows, it keeps the accessibility switch watched, refreshes the setup state, reloads the AI
// services when the account changes, and returns from help to Accessibility once access is on.
// A focus scope: the window gives it the focus, which goes on to the page shown (its keys, Return).
FocusScope {
    id: view
    required property QtObject model
    required property QtObject actions
    property bool closeShown: false
    readonly property string step: model.stepName
    readonly property bool fullWindow: step === "hello" || step === "done"

    implicitWidth: 720
    implicitHeight: 480
    focus: true

    Rectangle {
        anchors.fill: parent
        color: Colors.windowBackground
    }

    Component.onCompleted: {
        closeShown = true
        model.accessibility.beginObserving()
        model.startRefresh()
    }
    Component.onDestruction: model.accessibility.endObserving()

    Connections {
        target: view.model.accessibility
        function onChanged() {
            if (view.model.accessibilityGranted && view.model.stepName === "help")
                view.model.stepName = "accessibility"
        }
    }
    Connections {
        target: view.model.account
        function onStatusChanged() { view.model.reloadServices() }
    }

    // Each page loads by its file when it shows: the window's first frame compiles the hello
    // page alone, not every page with its demos, cards and pills.
    Loader {
        id: fullPage
        objectName: "setupFullPage"
        anchors.fill: parent
        visible: view.fullWindow
        focus: view.fullWindow
        readonly property string page: !view.fullWindow ? "" : view.step === "done" ? "SetupDonePage" : "SetupHelloPage"
        // A page left stays a moment, hidden: a screen reader that still holds its focused control
        // (Get Started) reads the next step's focus only while that control is alive.
        onPageChanged: {
            if (page === "") {
                releaseFullPage.restart()
            } else {
                releaseFullPage.stop()
                view.showPage(fullPage, page)
            }
        }
        Component.onCompleted: view.showPage(fullPage, page)
        Timer {
            id: releaseFullPage
            interval: 2000
            onTriggered: view.showPage(fullPage, fullPage.page)
        }
    }
    Connections {
        target: fullPage.item
        ignoreUnknownSignals: true
        function onFinished(markFrame) { view.actions.finish(markFrame) }
    }
    Row {
        objectName: "setupSidebarRow"
        anchors.fill: parent
        visible: !view.fullWindow
        spacing: 0

        // Made when a step beside it first shows: the hello page covers the whole window, so
        // the window's first frame makes no sidebar.
        Loader {
            id: sidebar
            objectName: "setupSidebarLoader"
            width: 220
            height: parent.height
            readonly property bool wanted: !view.fullWindow
            onWantedChanged: make()
            Component.onCompleted: make()
            function make() {
                if (wanted && source.toString() === "")
                    setSource(Qt.resolvedUrl("SetupSidebar.qml"), { model: view.model })
            }
        }
        Loader {
            id: pageLoader
            objectName: "setupPageLoader"
            width: parent.width - sidebar.width
            height: parent.height
            active: !view.fullWindow
            focus: active
            readonly property string page: view.fullWindow ? ""
                : ({ demos: "SetupDemosPage", signIn: "SetupSignInPage", accessibility: "SetupAccessibilityPage",
                     help: "SetupHelpPage" })[view.step] || "SetupDemosPage"
            onPageChanged: view.showPage(pageLoader, page)
            Component.onCompleted: view.showPage(pageLoader, page)
        }
    }
    CloseButton {
        objectName: "setupClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 15
        anchors.rightMargin: 15
        label: qsTr("Close")
        tint: Colors.textTertiary
        opacity: view.closeShown || view.step !== "hello" ? 1 : 0
        // Neither a Tab stop nor a target while it cannot be seen.
        enabled: opacity > 0
        // On the hello step the control waits for the entrance to play before it fades in.
        Behavior on opacity {
            enabled: !Motion.drawsStill && view.step === "hello"
            SequentialAnimation {
                PauseAnimation { duration: 5350 }
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1]
                }
            }
        }
        onClicked: view.actions.close()
    }
    // Escape or Ctrl+W that no control took closes the window, on every step.
    Keys.onPressed: (event) => {
        if (KeyNames.closesWindow(event.key, event.modifiers)) {
            event.accepted = true
            view.actions.close()
        }
    }

    function showPage(loader, page) {
        if (page === "")
            loader.source = ""
        else
            loader.setSource(Qt.resolvedUrl(page + ".qml"), { model: view.model })
    }
}
