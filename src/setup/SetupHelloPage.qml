import QtQuick
import Parlavent

// The hello step, over the whole window: the mascot where the entry landed it, the headline that
// writes itself in line by line (a highlighter under the first line's marked words, a hand-drawn
// line under the second's), and Get Started, which arrives at 5.15 s after the entry's start.
// The page's clock is the entry's (HelloPageModel); a page shown late draws its end state at once.
FocusScope {
    id: page
    required property QtObject model
    readonly property var hello: model.hello
    // Seconds since the entry started, sampled every frame until the headline has settled.
    property real elapsed: hello.elapsed()

    implicitWidth: 720
    implicitHeight: 480
    focus: true
    Component.onCompleted: {
        hello.appear()
        elapsed = hello.elapsed()
    }
    Component.onDestruction: hello.disappear()
    // Return is attached from the start; the pointer and assistive software wait for the rise.
    Keys.onReturnPressed: page.getStarted()
    Keys.onEnterPressed: page.getStarted()

    function getStarted() {
        model.stepName = "demos"
    }

    FrameAnimation {
        running: !page.hello.settled && !Motion.drawsStill
        onTriggered: page.elapsed = page.hello.elapsed()
    }
    Connections {
        target: page.hello
        function onStateChanged() { page.elapsed = page.hello.elapsed() }
    }

    Column {
        id: column
        y: 61
        width: page.width
        spacing: 0

        AnimatedMark {
            objectName: "helloMark"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 132
            mood: "idle"
            badgeRing: Colors.panelBackground
        }
        Item { width: 1; height: 30 }
        Column {
            objectName: "helloHeadline"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Accessible.role: Accessible.Heading
            Accessible.name: page.hello.label

            Repeater {
                model: page.hello.lines
                Item {
                    id: lineItem
                    required property int index
                    required property var modelData
                    readonly property real reveal: Motion.drawsStill ? 1 : page.hello.lineReveal(page.elapsed, index)
                    readonly property real drawn: Motion.drawsStill ? 1 : page.hello.emphasis(page.elapsed, index)
                    readonly property var stops: page.hello.revealStops(reveal)
                    objectName: "helloLine" + index
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: runs.implicitWidth
                    height: runs.implicitHeight
                    Accessible.ignored: true

                    Row {
                        id: runs
                        Repeater {
                            model: lineItem.modelData
                            Item {
                                id: runItem
                                required property var modelData
                                width: runText.implicitWidth
                                height: runText.implicitHeight
                                // First line: a highlighter band growing from the run's start.
                                Rectangle {
                                    objectName: "helloHighlighter"
                                    visible: runItem.modelData.marked && lineItem.index === 0 && lineItem.drawn > 0
                                    width: parent.width * lineItem.drawn
                                    height: parent.height * 0.45
                                    y: parent.height - height
                                    radius: 2
                                    color: Qt.rgba(Colors.mascotCyan.r, Colors.mascotCyan.g, Colors.mascotCyan.b, 0.35)
                                }
                                Text {
                                    id: runText
                                    text: runItem.modelData.text
                                    textFormat: Text.PlainText
                                    font: {
                                        const f = lineItem.index === 0 ? Typography.font(27, Font.Bold) : Typography.font(20, Font.DemiBold)
                                        f.letterSpacing = lineItem.index === 0 ? -0.54 : -0.2
                                        return f
                                    }
                                    color: lineItem.index === 0 ? Colors.textPrimary : Colors.textSecondary
                                }
                                // Later lines: a hand-drawn line under a marked run, its canvas
                                // made only under the runs that draw one.
                                Loader {
                                    active: runItem.modelData.marked && lineItem.index > 0
                                    width: parent.width
                                    height: 8
                                    y: parent.height - height + 7
                                    sourceComponent: HandDrawnLine {
                                        objectName: "helloUnderline"
                                        visible: lineItem.drawn > 0
                                        trim: lineItem.drawn
                                        color: Colors.teal
                                    }
                                }
                            }
                        }
                    }
                    // The reveal: the page's colour covers the line from the right, with a soft
                    // edge a quarter of the line wide, down to 12 points under the text.
                    Rectangle {
                        objectName: "helloLineCover"
                        visible: lineItem.stops[0] < 1
                        width: parent.width
                        height: parent.height + 12
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: lineItem.stops[0]; color: Qt.rgba(Colors.windowBackground.r, Colors.windowBackground.g, Colors.windowBackground.b, 0) }
                            GradientStop { position: Math.max(lineItem.stops[1], lineItem.stops[0] + 0.0001); color: Colors.windowBackground }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 28 }
        ReviewButtonStyle {
            id: getStarted
            objectName: "setup.getStarted"
            focus: true
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Get Started")
            size: "setup"
            isProminent: true
            Accessible.ignored: !page.hello.risen
            opacity: page.hello.played ? 1 : 0
            transform: Translate { y: page.hello.played ? 0 : 10; Behavior on y { enabled: !Motion.drawsStill; SequentialAnimation {
                PauseAnimation { duration: Math.max(0, 5.15 - page.hello.lateBy) * 1000 }
                NumberAnimation { duration: 350; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1] } } } }
            Behavior on opacity {
                enabled: !Motion.drawsStill
                SequentialAnimation {
                    PauseAnimation { duration: Math.max(0, 5.15 - page.hello.lateBy) * 1000 }
                    NumberAnimation { duration: 350; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1] }
                }
            }
            onClicked: page.getStarted()

            // Until it has risen, the button's area takes the clicks and does nothing with them.
            MouseArea {
                objectName: "helloButtonShield"
                anchors.fill: parent
                enabled: !page.hello.risen
                visible: enabled
            }
        }
    }
    Text {
        objectName: "helloHint"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 21
        text: qsTr("Under a minute to set up. Then it’s there whenever you write.")
        font: Typography.font(11.5)
        color: Colors.textTertiary
        textFormat: Text.PlainText
        opacity: page.hello.played ? 1 : 0
        Behavior on opacity {
            enabled: !Motion.drawsStill
            SequentialAnimation {
                PauseAnimation { duration: Math.max(0, 5.35 - page.hello.lateBy) * 1000 }
                NumberAnimation { duration: 300; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0.8, 0.2, 1.0, 1, 1] }
            }
        }
    }
}
