import QtQuick
import QtQuick.Shapes
import QtQuick.Window
import Parlavent

// The AI services panel: a search field with "Add AI Service…", the "Checking with" card of the
// service that runs checks, and a row per AI service. Until the catalog has loaded once, a
// skeleton of the same shape stands in. It loads the panel model whenever it comes on screen and
// opens the custom-service form as a window-modal dialog. It keeps only view state.
Item {
    id: view
    // A CloudAIPanelViewModel.
    required property QtObject cloudAI
    property string searchText
    property string expandedProviderID
    property bool showingCustomProvider: false
    // The form of the open (or last) custom-service dialog.
    property QtObject customForm: null

    readonly property string query: cloudAI.searchQuery(searchText)
    readonly property var rows: cloudAI.rows(searchText, expandedProviderID, cloudAI.revision)
    readonly property var checkingWith: cloudAI.checkingWith

    function openCustomForm(providerID) {
        customForm = cloudAI.customForm(providerID)
        showingCustomProvider = true
    }

    implicitWidth: 600
    implicitHeight: 500
    Component.onCompleted: cloudAI.startLoad()
    onVisibleChanged: if (visible) cloudAI.startLoad()

    Connections {
        target: view.cloudAI
        function onDisconnectFinished(providerID) {
            if (view.expandedProviderID === providerID)
                view.expandedProviderID = ""
        }
    }

    // ---- Header ----
    Item {
        id: header
        width: view.width
        height: headerRow.implicitHeight + 24
        Row {
            id: headerRow
            x: 20
            y: 12
            width: view.width - 41
            spacing: 10
            ModelSearchField {
                width: headerRow.width - addButton.width - 10
                anchors.verticalCenter: parent.verticalCenter
                searchText: view.searchText
                onEdited: (text) => view.searchText = text
            }
            SettingsButton {
                id: addButton
                objectName: "models.addService"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Add AI Service\u2026")
                onClicked: view.openCustomForm("")
            }
        }
    }
    Rectangle {
        id: hairline
        anchors.top: header.bottom
        width: view.width
        height: 1
        color: Colors.separator
    }

    // ---- Content ----
    Flickable {
        id: scroller
        anchors.top: hairline.bottom
        anchors.bottom: view.bottom
        width: view.width
        clip: true
        contentWidth: width
        contentHeight: contentColumn.implicitHeight + 29
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: contentColumn
            x: 20
            y: 14
            width: scroller.width - 41
            spacing: 13

            Loader {
                width: contentColumn.width
                active: !view.cloudAI.isLoaded
                visible: active
                sourceComponent: skeletonComponent
            }
            Loader {
                width: contentColumn.width
                active: view.cloudAI.isLoaded
                visible: active
                sourceComponent: FadeIn {
                    width: contentColumn.width
                    implicitHeight: loaded.implicitHeight
                    Column {
                        id: loaded
                        width: contentColumn.width
                        spacing: 13

                        Loader {
                            width: loaded.width
                            active: view.query.length === 0 && view.checkingWith.title !== undefined
                            visible: active
                            sourceComponent: checkingWithComponent
                        }
                        ModelsNotice {
                            objectName: "models.noMatch"
                            width: loaded.width
                            visible: view.query.length > 0 && view.rows.length === 0
                            title: view.cloudAI.noMatchTitle(view.query)
                            SettingsLink {
                                objectName: "models.clearSearch"
                                size: 10.5
                                text: qsTr("Clear search")
                                onClicked: view.searchText = ""
                            }
                        }
                        Column {
                            objectName: "models.servicesSection"
                            width: loaded.width
                            visible: view.rows.length > 0
                            spacing: 8
                            Text {
                                text: qsTr("AI services").toUpperCase()
                                font.family: Typography.monospacedFont(10).family
                                font.pointSize: Typography.monospacedFont(10).pointSize
                                font.letterSpacing: 1.2
                                color: Colors.slate
                            }
                            Column {
                                width: parent.width
                                spacing: 6
                                Repeater {
                                    model: view.rows
                                    ModelCloudRow {
                                        width: loaded.width
                                        row: modelData
                                        cloudAI: view.cloudAI
                                        expandedProviderID: view.expandedProviderID
                                        onExpand: (providerID) => view.expandedProviderID = providerID
                                        onEditCustom: (providerID) => view.openCustomForm(providerID)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The "Checking with" card: the model (or service) that runs checks and how it is reached.
    Component {
        id: checkingWithComponent
        Item {
            implicitHeight: cardColumn.implicitHeight + 28
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Checking with %1, %2").arg(cardTitle.text).arg(cardSubtitle.text)
            Shape {
                id: cardShape
                anchors.fill: parent
                readonly property real r: 10
                ShapePath {
                    strokeColor: "transparent"
                    PathSvg {
                        path: "M %1 0 H %2 A %1 %1 0 0 1 %3 %1 V %4 A %1 %1 0 0 1 %2 %5 H %1 A %1 %1 0 0 1 0 %4 V %1 A %1 %1 0 0 1 %1 0 Z"
                            .arg(cardShape.r).arg(cardShape.width - cardShape.r).arg(cardShape.width)
                            .arg(cardShape.height - cardShape.r).arg(cardShape.height)
                    }
                    fillGradient: LinearGradient {
                        x1: 0; y1: 0; x2: cardShape.width; y2: cardShape.height
                        GradientStop { position: 0; color: Colors.tealWash }
                        GradientStop { position: 1; color: Colors.windowBackground }
                    }
                }
            }
            CardBorder {
                radius: 10
                borderColor: Colors.tealWashBorder
            }
            Column {
                id: cardColumn
                x: 18
                y: 14
                width: parent.width - 36
                Text {
                    objectName: "models.checkingWith"
                    text: qsTr("Checking with").toUpperCase()
                    font.family: Typography.monospacedFont(9).family
                    font.pointSize: Typography.monospacedFont(9).pointSize
                    font.letterSpacing: 1.08
                    color: Colors.teal
                    bottomPadding: 4
                    Accessible.ignored: true
                }
                Text {
                    id: cardTitle
                    objectName: "models.checkingWithTitle"
                    width: parent.width
                    text: view.checkingWith.title || ""
                    font: Typography.font(15, Font.Bold)
                    color: Colors.textPrimary
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Text {
                    id: cardSubtitle
                    objectName: "models.checkingWithSubtitle"
                    width: parent.width
                    text: view.checkingWith.subtitle || ""
                    font: Typography.font(11.5)
                    color: Colors.textSecondary
                    topPadding: 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }
    }

    // The loading placeholder: a card and four rows of the loaded content's shape.
    Component {
        id: skeletonComponent
        Column {
            objectName: "models.skeleton"
            spacing: 13
            Item {
                width: parent.width
                implicitHeight: skeletonCard.implicitHeight + 28
                CardBorder {
                    radius: 10
                    borderColor: Colors.tealWashBorder
                }
                Column {
                    id: skeletonCard
                    x: 18
                    y: 14
                    Text {
                        text: qsTr("Checking with").toUpperCase()
                        font.family: Typography.monospacedFont(9).family
                        font.pointSize: Typography.monospacedFont(9).pointSize
                        font.letterSpacing: 1.08
                        color: Colors.teal
                        bottomPadding: 4
                    }
                    Skeleton {
                        active: true
                        Text { text: "Parlavent Engine"; font: Typography.font(15, Font.Bold) }
                    }
                    Skeleton {
                        active: true
                        Text { text: qsTr("Your Parlavent account"); font: Typography.font(11.5); topPadding: 2 }
                    }
                }
            }
            Column {
                width: parent.width
                spacing: 8
                Text {
                    text: qsTr("AI services").toUpperCase()
                    font.family: Typography.monospacedFont(10).family
                    font.pointSize: Typography.monospacedFont(10).pointSize
                    font.letterSpacing: 1.2
                    color: Colors.slate
                }
                Repeater {
                    model: ["Parlavent", "OpenAI", "Anthropic", "Gemini"]
                    Item {
                        objectName: "models.skeletonRow"
                        width: parent.width
                        implicitHeight: Math.max(placeholder.implicitHeight, 24) + 20
                        Rectangle {
                            anchors.fill: parent
                            radius: 9
                            color: Colors.sectionFill
                            CardBorder {
                                radius: 9
                                borderColor: Colors.separator
                            }
                        }
                        Skeleton {
                            id: placeholder
                            active: true
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            Row {
                                spacing: 10
                                ModelProviderAvatar { initial: modelData.charAt(0) }
                                Column {
                                    spacing: 1
                                    Text { text: modelData; font: Typography.font(12.5, Font.DemiBold) }
                                    Text { text: "gpt-4o-mini, gpt-4.1-mini, gpt-4.1"; font: Typography.font(11) }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- The custom-service dialog ----
    Window {
        id: dialog
        objectName: "models.customServiceDialog"
        transientParent: view.Window.window
        modality: Qt.WindowModal
        flags: Qt.Dialog
        title: view.customForm ? view.customForm.title : ""
        visible: view.showingCustomProvider
        width: 380
        height: formView.implicitHeight
        color: Colors.windowBackground
        onClosing: view.showingCustomProvider = false
        CustomProviderForm {
            id: formView
            width: dialog.width
            focus: true
            form: view.customForm
            onDismiss: view.showingCustomProvider = false
        }
    }
}
