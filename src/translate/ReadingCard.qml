import QtQuick
import QtQuick.Controls
import Parlavent

// The reading card: the translation of read-only text with the meaning of its words, a header
// band that moves the panel, the language picker in place of the content while one is open,
// the report views, and resize handles on the trailing edge, the bottom and the corner.
Item {
    id: card
    objectName: "readingCard"
    property QtObject model
    property var actions
    property QtObject frame
    property bool bandHovered: false
    property bool cornerHovered: false
    readonly property bool loading: model.stateName === "loading"
    readonly property bool picking: model.picking.length > 0

    implicitWidth: frame ? frame.width : 440
    // Summed here rather than read from the column, whose size settles only when it is laid out.
    implicitHeight: band.height + (picking ? pickerLoader.height : scroll.height + footer.height) + 2
    focus: true

    Keys.onEscapePressed: card.escapeKey()
    Keys.onReturnPressed: card.copyKey()
    Keys.onEnterPressed: card.copyKey()

    function escapeKey() {
        if (!model.escape())
            actions.close()
    }
    function copyKey() {
        if (model.canCopy)
            model.copy()
    }

    Connections {
        target: card.model
        function onStateChanged() {
            if (card.model.stateName === "ready")
                card.model.announceResult()
        }
        function onEditProfilesRequested() {
            card.actions.openSettings("profile")
        }
        function onAroundSettingsRequested() {
            card.actions.openSettings("apps")
        }
    }

    // The key buttons behind the card: invisible, there for their keys and their enabled state.
    Item {
        objectName: "readingCloseKey"
        opacity: 0
        Accessible.ignored: true
    }
    Item {
        objectName: "readingCopyKey"
        opacity: 0
        enabled: card.model.canCopy
        Accessible.ignored: true
    }

    Rectangle {
        id: frameShape
        objectName: "readingCardFrame"
        anchors.fill: parent
        anchors.margins: 1
        radius: 10
        color: Colors.panelBackground
        clip: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
            z: 10
        }

        Column {
            id: column
            width: parent.width

            // Header band.
            Item {
                id: band
                objectName: "readingBand"
                width: parent.width
                height: bandRow.implicitHeight + 16
                ToolTip.text: qsTr("Drag to move")
                ToolTip.visible: bandHover.hovered && !bandDrag.pressed
                ToolTip.delay: 700

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Colors.tealWash }
                        GradientStop { position: 1; color: Qt.rgba(Colors.tealWash.r, Colors.tealWash.g, Colors.tealWash.b, 0) }
                    }
                }
                MouseArea {
                    id: bandDrag
                    objectName: "bandDragArea"
                    anchors.fill: parent
                    property point pressedAt
                    property point windowAt
                    // A press that has not yet moved the panel moves it only beyond 4 points.
                    readonly property real deadZone: 4
                    onPressed: mouse => {
                        pressedAt = mapToGlobal(mouse.x, mouse.y)
                        windowAt = Qt.point(card.Window.window ? card.Window.window.x : 0, card.Window.window ? card.Window.window.y : 0)
                        if (card.frame)
                            card.frame.beginMove()
                    }
                    onPositionChanged: mouse => {
                        const now = mapToGlobal(mouse.x, mouse.y)
                        const window = card.Window.window
                        if (!window)
                            return
                        const dx = now.x - pressedAt.x
                        const dy = now.y - pressedAt.y
                        const unmoved = window.x === windowAt.x && window.y === windowAt.y
                        if (unmoved && Math.hypot(dx, dy) < deadZone)
                            return
                        window.x = windowAt.x + dx
                        window.y = windowAt.y + dy
                    }
                    onReleased: if (card.frame) card.frame.saveSpot()
                }
                HoverHandler {
                    id: bandHover
                    onHoveredChanged: card.bandHovered = hovered
                }
                Grid {
                    objectName: "bandGrip"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    rows: 2
                    columns: 3
                    spacing: 2
                    opacity: card.bandHovered ? 1 : 0
                    Repeater {
                        model: 6
                        Rectangle {
                            width: 2
                            height: 2
                            radius: 1
                            color: Colors.textTertiary
                        }
                    }
                    Accessible.ignored: true
                    Behavior on opacity {
                        NumberAnimation {
                            duration: 160
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: [0.22, 1, 0.36, 1, 1, 1]
                        }
                    }
                }

                Row {
                    id: bandRow
                    x: 12
                    y: 8
                    width: parent.width - 22
                    spacing: 8

                    Item {
                        id: mark
                        objectName: "readingMark"
                        width: 26
                        height: 26
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.role: Accessible.Graphic
                        Accessible.name: card.loading ? qsTr("Translating with Parlavent") : qsTr("Parlavent")
                        DelayedBusy {
                            id: busy
                            busy: card.loading
                            failed: card.model.markFailed
                        }
                        AnimatedMark {
                            objectName: "readingMarkFace"
                            anchors.fill: parent
                            size: 26
                            badgeRing: Colors.panelBackground
                            mood: busy.shown ? "think" : card.model.markFailed ? "oops" : "idle"
                            Accessible.ignored: true
                        }
                    }
                    DirectionRow {
                        id: direction
                        anchors.verticalCenter: parent.verticalCenter
                        model: card.model
                        width: Math.min(implicitWidth, bandRow.width - mark.width - profile.width - close.width - 3 * bandRow.spacing)
                    }
                    Item {
                        width: Math.max(0, bandRow.width - mark.width - direction.width - profile.width - close.width - 4 * bandRow.spacing)
                        height: 1
                    }
                    ProfileSwitch {
                        id: profile
                        objectName: "readingProfileSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        review: card.model.menus
                        name: card.model.profileName
                        menuTitle: qsTr("Translate again with")
                        enabled: !card.loading
                    }
                    CloseButton {
                        id: close
                        objectName: "readingClose"
                        anchors.verticalCenter: parent.verticalCenter
                        label: qsTr("Close")
                        tint: Colors.textSecondary
                        key: KeyNames.escape
                        onClicked: card.actions.close()
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Colors.separator
                }
            }

            // Body: the picker while one is open, else the scrolling content and the copy note.
            Loader {
                id: pickerLoader
                objectName: "readingPickerLoader"
                active: card.picking
                width: parent.width
                sourceComponent: FadeIn {
                    width: pickerLoader.width
                    LanguagePicker {
                        width: pickerLoader.width
                        picker: pickerHolder.picker
                        Keys.onEscapePressed: card.escapeKey()
                    }
                    QtObject {
                        id: pickerHolder
                        property QtObject picker: card.model.makePicker()
                    }
                }
            }

            ScrollView {
                id: scroll
                objectName: "readingScroll"
                visible: !card.picking
                width: parent.width
                height: visible ? Math.min(content.implicitHeight + 20, scrollLimit) : 0
                readonly property real scrollLimit: card.frame && card.frame.maxHeight > 0
                    ? Math.max(80, card.frame.maxHeight - band.height - footer.height - 2) : 100000
                contentWidth: availableWidth
                clip: true

                ReadingContent {
                    id: content
                    x: 10
                    y: 10
                    width: scroll.availableWidth - 20
                    model: card.model
                    actions: card.actions
                }
            }

            Item {
                id: footer
                objectName: "readingCopyNote"
                visible: !card.picking && card.model.copyNote.length > 0
                width: parent.width
                height: visible ? noteText.implicitHeight + 14 : 0
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Colors.separator
                }
                Text {
                    id: noteText
                    x: 14
                    y: 7
                    width: parent.width - 28
                    text: card.model.copyNote
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Typography.font(11)
                    color: Colors.textTertiary
                }
            }
        }
    }

    // Resize handles over the card.
    MouseArea {
        objectName: "resizeTrailing"
        width: 5
        height: parent.height
        anchors.right: parent.right
        cursorShape: Qt.SizeHorCursor
        onPositionChanged: if (pressed && card.frame) card.frame.resize(true, false)
        onReleased: if (card.frame) card.frame.endResize()
    }
    MouseArea {
        objectName: "resizeBottom"
        width: parent.width
        height: 5
        anchors.bottom: parent.bottom
        cursorShape: Qt.SizeVerCursor
        onPositionChanged: if (pressed && card.frame) card.frame.resize(false, true)
        onReleased: if (card.frame) card.frame.endResize()
    }
    MouseArea {
        objectName: "resizeCorner"
        width: 16
        height: 16
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        hoverEnabled: true
        onContainsMouseChanged: card.cornerHovered = containsMouse
        onPositionChanged: if (pressed && card.frame) card.frame.resize(true, true)
        onReleased: if (card.frame) card.frame.endResize()
        onDoubleClicked: if (card.frame) card.frame.resetSize()
        ToolTip.text: qsTr("Drag to resize. Double-click for the usual size.")
        ToolTip.visible: containsMouse && !pressed
        ToolTip.delay: 700
        Grid {
            objectName: "cornerGrip"
            anchors.centerIn: parent
            rows: 2
            columns: 3
            spacing: 2
            rotation: -45
            opacity: card.cornerHovered ? 1 : 0
            Accessible.ignored: true
            Repeater {
                model: 6
                Rectangle {
                    width: 2
                    height: 2
                    radius: 1
                    color: Colors.textTertiary
                }
            }
        }
    }
}
