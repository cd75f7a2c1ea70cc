import QtQuick
import QtQuick.Layouts
import Parlavent

// The demos step: six tabs (current, opened and done marks), the stage of the current demo, its
// instruction line, the counter and Next (Continue on the last). The marks live in the setup
// model, so they stay while the window is open.
SetupPage {
    id: page
    required property QtObject model
    readonly property var demos: model.demosPage

    title: qsTr("See what it does")
    detail: qsTr("Six short demos on examples. Try as many as you like.")
    screen: "demos"
    focus: true
    Keys.onReturnPressed: demos.advance()
    Keys.onEnterPressed: demos.advance()

    function chooseByArrow(index) {
        const tab = tabFor(index)
        if (index < 0 || index >= demos.tabs.length || !tab)
            return
        // The keys move first: the tab that holds them stays a Tab stop.
        tab.forceActiveFocus(Qt.TabFocusReason)
        demos.selectDemo(demos.tabs[index].raw)
        // A demo that wants the keys takes them as it loads; the tabs keep them here.
        tab.forceActiveFocus(Qt.TabFocusReason)
    }
    function tabFor(index) {
        const half = tabHalves.itemAt(Math.floor(index / 3))
        return half ? half.tabs.itemAt(index % 3) : null
    }

    footer: [
        Item { Layout.fillWidth: true },
        Text {
            objectName: "setupDemoCounter"
            Layout.rightMargin: 4
            text: page.demos.counter
            font: Typography.tabularDigitsFont(11)
            color: Colors.textTertiary
            textFormat: Text.PlainText
        },
        ReviewButtonStyle {
            objectName: "setup.next"
            focus: true
            text: page.demos.isLast ? qsTr("Continue") : qsTr("Next")
            size: "setup"
            isProminent: true
            onClicked: page.demos.advance()
        }
    ]

    // One row when the six fit, else two rows of three (Auto-check to Rewrite first): the two
    // halves flow onto one line or two.
    Flow {
        id: tabRow
        objectName: "setupDemoTabs"
        width: parent.width
        spacing: 4
        Repeater {
            id: tabHalves
            model: 2
            Row {
                id: half
                required property int index
                readonly property alias tabs: halfTabs
                spacing: 4
                Repeater {
                    id: halfTabs
                    model: 3
                    DemoTab {
                        required property int index
                        raw: half.index * 3 + index
                    }
                }
            }
        }
    }

    // The tabs are one Tab stop, the current tab; Left and Right choose the neighbouring demo and
    // keep the focus on the tabs.
    component DemoTab: TapButton {
        id: tab
        property int raw
        readonly property var modelData: page.demos.tabs[raw]
        objectName: "setup.demo." + modelData.raw
        implicitWidth: tabRow.implicitWidth + 16
        implicitHeight: tabRow.implicitHeight + 6
        ringRadius: height / 2
        activeFocusOnTab: modelData.current
        Accessible.role: Accessible.PageTab
        Accessible.selected: modelData.current
        Accessible.name: modelData.title
        Accessible.description: modelData.value
        onActivated: page.demos.selectDemo(modelData.raw)
        Keys.onLeftPressed: page.chooseByArrow(raw - 1)
        Keys.onRightPressed: page.chooseByArrow(raw + 1)

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: tab.modelData.current ? Colors.accent : tab.modelData.done ? Colors.controlFill : "transparent"
        }
        HoverWash { cornerRadius: 10 }
        Row {
            id: tabRow
            anchors.centerIn: parent
            spacing: 3
            readonly property color ink: tab.modelData.current ? Colors.onAccent
                : tab.modelData.done ? Colors.textPrimary : Colors.textTertiary
            SymbolIcon {
                visible: tab.modelData.done
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                size: 8
                weight: Font.Black
                color: tabRow.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: tab.modelData.title
                font: Typography.font(10.5, Font.DemiBold)
                color: tabRow.ink
                textFormat: Text.PlainText
            }
            UnseenDot {
                objectName: "unseenDot"
                anchors.verticalCenter: parent.verticalCenter
                opacity: tab.modelData.opened ? 0 : 1
            }
        }
    }

    // Where two rows of tabs and a wrapped instruction leave less than the stage's 200 points above
    // the footer (long translations), the stage shrinks, its demo drawn smaller and whole.
    Item {
        id: stageBox
        objectName: "setupDemoStage"
        readonly property real fit: Math.max(0.6, Math.min(1, (page.contentRoom - tabRow.height - instruction.height - 24) / 200))
        width: parent.width
        height: (176 + 24) * fit
        CardBackground {
            radius: 10
            fill: Colors.sectionFill
            borderColor: Colors.separator
        }
        // A new demo view for every change of the current demo, so each starts afresh; the
        // current one chosen again keeps its state.
        Loader {
            id: stage
            objectName: "setupDemoStageView"
            x: 12 * stageBox.fit
            y: 12 * stageBox.fit
            width: (parent.width - 24 * stageBox.fit) / stageBox.fit
            height: 176
            scale: stageBox.fit
            transformOrigin: Item.TopLeft
            sourceComponent: [underlines, check, rewrite, translate, predict, summarize][page.demos.current]
            onLoaded: {
                arrival.target = item
                arrival.restart()
            }
        }
        NumberAnimation {
            id: arrival
            property: "opacity"
            from: 0
            to: 1
            duration: Motion.drawsStill ? 0 : 160
            easing.type: Easing.OutQuad
        }
        Component {
            id: underlines
            UnderlinesDemo { setup: page.model }
        }
        Component {
            id: check
            CheckDemo { setup: page.model }
        }
        Component {
            id: rewrite
            RewriteDemo { setup: page.model }
        }
        Component {
            id: translate
            TranslateDemo { setup: page.model }
        }
        Component {
            id: predict
            PredictDemo { setup: page.model }
        }
        Component {
            id: summarize
            SummarizeDemo { setup: page.model }
        }
    }
    Text {
        id: instruction
        objectName: "setupDemoInstruction"
        width: parent.width
        topPadding: Typography.linePadding(1.5, 12)
        bottomPadding: topPadding
        text: page.demos.instruction
        font: Typography.font(12)
        color: Colors.textSecondary
        wrapMode: Text.Wrap
        textFormat: Text.MarkdownText
        lineHeightMode: Text.FixedHeight
        lineHeight: Typography.lineHeight(1.5, 12)
    }
}
