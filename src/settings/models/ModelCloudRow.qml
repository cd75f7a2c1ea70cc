import QtQuick
import Parlavent

// One AI service of the panel. Collapsed: the service, its models and credential, one notice line
// and the controls its state calls for (all decided by the panel model's row map). Expanded: the
// set-up pane, with the own-key form or buttons that connect an environment variable. At most one
// row is expanded: the panel owns `expandedProviderID`, and the row asks to change it.
Item {
    id: rowItem
    // One map of CloudAIPanelViewModel.rows().
    property var row: ({})
    // A CloudAIPanelViewModel.
    property QtObject cloudAI
    property string expandedProviderID
    signal expand(string providerID)
    signal editCustom(string providerID)

    readonly property bool isExpanded: row.isExpanded === true
    readonly property string providerID: row.id || ""
    readonly property string providerName: row.name || ""

    function toggleExpanded() {
        rowItem.expand(expandedProviderID === providerID ? "" : providerID)
        cloudAI.invalidatePending()
    }

    implicitWidth: 400
    implicitHeight: isExpanded ? expanded.implicitHeight : collapsed.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: providerName

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: Colors.sectionFill
        antialiasing: true
        CardBorder {
            radius: 9
            borderColor: rowItem.isExpanded ? Colors.accent : Colors.separator
        }
    }

    // ---- Collapsed ----
    Item {
        id: collapsed
        objectName: "models.row." + rowItem.providerID
        width: rowItem.width
        implicitHeight: Math.max(collapsedRow.implicitHeight, 24) + 20
        visible: !rowItem.isExpanded
        opacity: visible ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 160; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 1.0, 1.0, 1, 1] }
        }

        Row {
            id: collapsedRow
            x: 14
            width: parent.width - 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            ModelProviderAvatar {
                anchors.verticalCenter: parent.verticalCenter
                initial: rowItem.row.initial || ""
            }
            Column {
                id: texts
                anchors.verticalCenter: parent.verticalCenter
                width: collapsedRow.width - 34 - controls.width - 10
                spacing: 1
                Row {
                    spacing: 7
                    Text {
                        objectName: "models.name." + rowItem.providerID
                        anchors.verticalCenter: parent.verticalCenter
                        text: rowItem.providerName
                        font: Typography.font(12.5, Font.DemiBold)
                        color: Colors.textPrimary
                    }
                    Pill {
                        objectName: "models.customBadge." + rowItem.providerID
                        visible: rowItem.row.isCustom === true
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Custom")
                        size: 9.5
                        weight: Font.DemiBold
                        foreground: Colors.neutralBadgeText
                        fill: Colors.neutralBadgeFill
                        horizontalPadding: 6
                        verticalPadding: 0
                        radius: 4
                    }
                }
                Text {
                    objectName: "models.status." + rowItem.providerID
                    width: texts.width
                    text: rowItem.row.statusLine || ""
                    font: Typography.font(11)
                    color: Colors.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: rowItem.row.isHosted ? 2 : 1
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "models.notice." + rowItem.providerID
                    visible: text.length > 0
                    width: texts.width
                    text: rowItem.row.notice || ""
                    font: Typography.font(11)
                    color: rowItem.row.noticeDanger ? Colors.danger : Colors.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            Row {
                id: controls
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                SettingsButton {
                    objectName: "models.edit." + rowItem.providerID
                    visible: rowItem.row.isCustom === true
                    text: qsTr("Edit\u2026")
                    Accessible.name: qsTr("Edit %1").arg(rowItem.providerName)
                    onClicked: rowItem.editCustom(rowItem.providerID)
                }
                FieldMenu {
                    objectName: "models.modelMenu." + rowItem.providerID
                    visible: rowItem.row.modelMenu === true
                    anchors.verticalCenter: parent.verticalCenter
                    look: "control"
                    controlHeight: 24
                    options: rowItem.row.modelIDs || []
                    selection: rowItem.row.selectedModelID ? rowItem.row.selectedModelID : undefined
                    title: function(option) {
                        const index = (rowItem.row.modelIDs || []).indexOf(option)
                        return index >= 0 ? rowItem.row.modelTitles[index] : String(option)
                    }
                    placeholder: qsTr("Choose Model")
                    label: qsTr("Model for %1").arg(rowItem.providerName)
                    onSelected: (option) => rowItem.cloudAI.startActivate(rowItem.providerID, option)
                }
                SettingsButton {
                    objectName: "models.activate." + rowItem.providerID
                    visible: rowItem.row.activate === true
                    text: qsTr("Activate")
                    Accessible.name: qsTr("Activate %1").arg(rowItem.providerName)
                    Accessible.description: qsTr("Checks then send the selected text to %1.").arg(rowItem.providerName)
                    onClicked: rowItem.cloudAI.startActivateDefault(rowItem.providerID)
                }
                ModelActiveIndicator {
                    objectName: "models.active." + rowItem.providerID
                    visible: rowItem.row.active === true
                    anchors.verticalCenter: parent.verticalCenter
                }
                SettingsButton {
                    objectName: "models.deactivate." + rowItem.providerID
                    visible: (rowItem.row.deactivate || "").length > 0
                    text: qsTr("Deactivate")
                    Accessible.name: qsTr("Deactivate %1").arg(rowItem.providerName)
                    Accessible.description: rowItem.row.deactivate === "connected"
                        ? qsTr("Stops checking with %1. Its key stays saved.").arg(rowItem.providerName)
                        : qsTr("Stops checking with %1.").arg(rowItem.providerName)
                    onClicked: rowItem.cloudAI.startDeactivate(rowItem.providerID)
                }
                SettingsButton {
                    objectName: "models.setUp." + rowItem.providerID
                    visible: (rowItem.row.setUp || "").length > 0
                    text: qsTr("Set Up\u2026")
                    Accessible.name: qsTr("Set up %1").arg(rowItem.providerName)
                    Accessible.description: rowItem.row.setUp === "keyless"
                        ? qsTr("Adds a key for %1. It also works without one.").arg(rowItem.providerName)
                        : qsTr("Shows how to connect %1.").arg(rowItem.providerName)
                    onClicked: rowItem.toggleExpanded()
                }
                SettingsButton {
                    objectName: "models.disconnect." + rowItem.providerID
                    visible: rowItem.row.disconnect === true
                    text: qsTr("Disconnect")
                    Accessible.name: qsTr("Disconnect %1").arg(rowItem.providerName)
                    Accessible.description: qsTr("Removes the saved key for %1.").arg(rowItem.providerName)
                    onClicked: rowItem.cloudAI.startDisconnect(rowItem.providerID)
                }
                SettingsButton {
                    objectName: "models.signIn." + rowItem.providerID
                    visible: rowItem.row.signIn === true
                    enabled: !rowItem.cloudAI.isStartingSignIn
                    text: qsTr("Sign In\u2026")
                    Accessible.name: qsTr("Sign in to use Parlavent Engine")
                    Accessible.description: rowItem.cloudAI.signInHint
                    onClicked: rowItem.cloudAI.signIn()
                }
            }
        }
    }

    // ---- Expanded: the set-up pane ----
    Column {
        id: expanded
        objectName: "models.setUpPane." + rowItem.providerID
        x: 14
        width: rowItem.width - 28
        visible: rowItem.isExpanded
        opacity: visible ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 160; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1, 1] }
        }
        topPadding: 12
        bottomPadding: 12
        spacing: 0

        Row {
            spacing: 10
            bottomPadding: 11
            ModelProviderAvatar {
                anchors.verticalCenter: parent.verticalCenter
                initial: rowItem.row.initial || ""
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: rowItem.providerName
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
        }
        Loader {
            active: rowItem.isExpanded && rowItem.row.acceptsKey === true
            visible: active
            width: expanded.width
            sourceComponent: ModelKeyEntryForm {
                width: expanded.width
                providerName: rowItem.providerName
                apiKeyURL: rowItem.row.apiKeyURL || ""
                environmentNames: rowItem.row.environmentNames || []
                cloudAI: rowItem.cloudAI
                onUseEnvironment: (name) => rowItem.cloudAI.startConnectEnvironment(rowItem.providerID, name)
                onCancel: rowItem.toggleExpanded()
                onSave: rowItem.cloudAI.startConnectKey(rowItem.providerID)
            }
        }
        Row {
            visible: rowItem.row.acceptsKey !== true && (rowItem.row.environmentNames || []).length > 0
            spacing: 8
            bottomPadding: 10
            Repeater {
                model: rowItem.row.acceptsKey === true ? [] : (rowItem.row.environmentNames || [])
                SettingsButton {
                    objectName: "models.useVariable." + modelData
                    text: qsTr("Use $%1").arg(modelData)
                    onClicked: rowItem.cloudAI.startConnectEnvironment(rowItem.providerID, modelData)
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Read for each request, never copied")
                font: Typography.font(10.5)
                color: Colors.textSecondary
            }
        }
        SettingsButton {
            objectName: "models.setUpCancel." + rowItem.providerID
            visible: rowItem.row.acceptsKey !== true
            text: qsTr("Cancel")
            onClicked: rowItem.toggleExpanded()
        }
        Item {
            width: 1
            height: 8
            visible: connectStatus.visible
        }
        Row {
            id: connectStatus
            objectName: "models.connectStatus"
            visible: rowItem.cloudAI !== null && (rowItem.cloudAI.saveStatus === "failed" || rowItem.cloudAI.saveStatus === "needsSignIn")
            spacing: 8
            Text {
                objectName: "models.connectStatusText"
                anchors.verticalCenter: parent.verticalCenter
                text: rowItem.cloudAI !== null && rowItem.cloudAI.saveStatus === "needsSignIn"
                    ? qsTr("Sign in to use your own key.")
                    : qsTr("Couldn\u2019t connect. Check the key and try again.")
                font: Typography.font(11)
                color: Colors.danger
            }
            SettingsLink {
                objectName: "models.connectSignIn"
                visible: rowItem.cloudAI !== null && rowItem.cloudAI.saveStatus === "needsSignIn"
                anchors.verticalCenter: parent.verticalCenter
                size: 11
                enabled: !rowItem.cloudAI.isStartingSignIn
                text: qsTr("Sign In\u2026")
                onClicked: rowItem.cloudAI.signIn()
            }
        }
    }
}
