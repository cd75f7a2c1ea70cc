import QtQuick
import Parlavent

// The Apps tab: the switches of the features that work inside other apps, the browser extension,
// the apps where inline features are off, and where they never work. The surrounding-context row
// lights up when another window asks for it.
Column {
    id: panel
    // An AppsPanelModel.
    property QtObject model
    // The lit row came on screen with a request: the scroll view centres it.
    signal rowRequested(Item row)

    spacing: 8

    component PanelCard: Card {
        width: panel.width
        fill: Colors.sectionFill
        borderColor: Colors.separator
        horizontalPadding: 16
        verticalPadding: 14
        radius: 10
    }
    component SwitchRow: Item {
        id: row
        property string title
        property string detail
        property bool checked
        property string tooltip
        // The feature's demo, a function that builds its script.
        property var demo
        signal toggled(bool on)
        width: panel.width - 34
        implicitHeight: Math.max(text.implicitHeight, toggle.implicitHeight)
        SettingsRowText {
            id: text
            width: row.width - toggle.width - 16
            anchors.verticalCenter: parent.verticalCenter
            title: row.title
            detail: row.detail
            DemoButton {
                objectName: row.objectName + ".demo"
                feature: row.title
                script: row.demo
            }
        }
        SettingsSwitch {
            id: toggle
            objectName: row.objectName + ".switch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: row.title
            checked: row.checked
            onToggled: on => row.toggled(on)
        }
    }

    PanelCard {
        SwitchRow {
            objectName: "apps.autoCheck"
            demo: () => FeatureDemos.autoCheck(panel.model.checkSource)
            title: qsTr("Auto-check")
            detail: qsTr("Grammar, spelling and tone, checked as you type. Off,\u00A0Check\u00A0Now\u00A0still\u00A0checks.")
            checked: panel.model.autoCheckOn
            onToggled: on => panel.model.autoCheckOn = on
        }
    }
    PanelCard {
        visible: panel.model.hasAppSwitches
        Column {
            spacing: 8
            SwitchRow {
                objectName: "apps.predictions"
                demo: () => FeatureDemos.predictions()
                title: qsTr("Predict as you type")
                detail: panel.model.predictDetail
                checked: panel.model.predictionsOn
                onToggled: on => panel.model.predictionsOn = on
            }
            Row {
                visible: panel.model.offInLine !== ""
                spacing: 8
                Text {
                    objectName: "apps.offIn"
                    text: panel.model.offInLine
                    textFormat: Text.PlainText
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                }
                SettingsLink {
                    objectName: "apps.turnOnEverywhere"
                    size: 11.5
                    text: qsTr("Turn On Everywhere")
                    onClicked: panel.model.turnOnPredictionsEverywhere()
                }
            }
        }
    }
    PanelCard {
        visible: panel.model.hasAppSwitches
        SwitchRow {
            objectName: "apps.pill"
            demo: () => FeatureDemos.selectionPill()
            title: qsTr("Pill on selected text")
            detail: qsTr("Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.")
            checked: panel.model.pillOn
            onToggled: on => panel.model.pillOn = on
        }
    }
    PanelCard {
        id: contextCard
        objectName: "apps.surroundingContextCard"
        SwitchRow {
            objectName: "apps.surroundingContext"
            demo: () => FeatureDemos.surroundingContext()
            title: qsTr("Include surrounding context")
            detail: qsTr("Sends the full sentence for better accuracy.")
            checked: panel.model.explainAround
            onToggled: on => panel.model.explainAround = on
        }
        // The ring of a requested row: full for 0.35 s, then fading out over 1.2 s.
        Rectangle {
            objectName: "litRing"
            parent: contextCard
            anchors.fill: parent
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: Colors.tealText
            opacity: panel.model.ringOpacity
            Accessible.ignored: true
        }
        Connections {
            target: panel.model
            function onRowToLightChanged() {
                if (panel.model.lightRequestedRow())
                    panel.rowRequested(contextCard)
            }
        }
        Component.onCompleted: {
            if (panel.model.lightRequestedRow())
                panel.rowRequested(contextCard)
        }
    }
    PanelCard {
        Item {
            width: panel.width - 34
            implicitHeight: Math.max(browsersText.implicitHeight, extensionLink.implicitHeight)
            SettingsRowText {
                id: browsersText
                width: parent.width - extensionLink.width - 16
                anchors.verticalCenter: parent.verticalCenter
                title: qsTr("Browsers")
                detail: qsTr("Auto-check and the pill on web pages come with the extension.")
            }
            SettingsLink {
                id: extensionLink
                objectName: "apps.getExtension"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.model.hasExtensionLink
                size: 11.5
                text: qsTr("Get the extension \u2197")
                Accessible.description: qsTr("Opens the Chrome Web Store in your browser.")
                onClicked: panel.model.openExtensionPage()
            }
        }
    }
    Column {
        objectName: "apps.offList"
        visible: panel.model.appsOff.length > 0
        width: panel.width
        topPadding: 6
        spacing: 8
        Text {
            text: qsTr("Turned off in").toUpperCase()
            font.family: Typography.monospacedFont(9.5).family
            font.pointSize: Typography.monospacedFont(9.5).pointSize
            font.letterSpacing: 0.95
            color: Colors.textMuted
        }
        Card {
            width: panel.width
            fill: Colors.sectionFill
            borderColor: Colors.separator
            horizontalPadding: 13
            verticalPadding: 0
            radius: 9
            Column {
                width: panel.width - 28
                Repeater {
                    model: panel.model.appsOff
                    Column {
                        required property var modelData
                        required property int index
                        width: parent.width
                        Rectangle {
                            visible: index > 0
                            width: parent.width
                            height: 1
                            color: Colors.separator
                        }
                        AppRow {
                            width: parent.width
                            appId: modelData.id
                            name: modelData.name
                            letter: modelData.letter
                            icon: modelData.icon
                            until: modelData.until
                            onTurnOn: panel.model.turnBackOn(appId)
                        }
                    }
                }
            }
        }
    }
    Text {
        topPadding: 4
        width: panel.width
        wrapMode: Text.Wrap
        text: qsTr("Never in password fields and password managers, code editors, terminals or banking apps.")
        font: Typography.font(11)
        color: Colors.textMuted
        lineHeightMode: Text.FixedHeight
        lineHeight: Typography.lineHeight(1.45, 11)
    }
}
