import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlavent

// The chat summary card over a chat app: the header with the scope, language and style chips,
// then a cover (sign-in, update), the language picker or the content: the one-time consent
// notice, placeholders while the chat is read, what was read, the summary and the follow-ups,
// and below them the follow-up field. `model` is a ChatSummaryCardModel; `frame` the panel's
// ReadingFrame. The card decides nothing itself: every state and text comes from the model.
Item {
    id: card
    objectName: "chatSummaryCard"
    property QtObject model
    property var frame
    readonly property QtObject summary: model ? model.summaryModel : null
    readonly property QtObject follow: model ? model.followModel : null
    readonly property string summaryPhase: summary ? summary.phaseName : "idle"
    readonly property bool summaryBusy: summaryPhase === "waiting" || summaryPhase === "streaming"
    // The summary's cover decides before the follow-ups'.
    readonly property QtObject coverModel: !summary ? null
                                           : summary.coverName.length > 0 ? summary
                                           : follow && follow.coverName.length > 0 ? follow : null
    readonly property string cover: coverModel ? coverModel.coverName : ""
    readonly property bool picking: model !== null && model.picking
    readonly property bool showsContent: model !== null && cover.length === 0 && !picking
    readonly property bool noticeShown: model !== null && model.noticeWaiting && model.providerKnown

    implicitWidth: 440
    implicitHeight: stack.implicitHeight + 2
    width: 440
    height: implicitHeight
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Summarize this chat")
    Keys.onEscapePressed: card.model.escape()
    Keys.onReturnPressed: notice.accept()
    Keys.onEnterPressed: notice.accept()

    // The field takes the keys back once the picker goes.
    onPickingChanged: if (!picking) Qt.callLater(() => strip.item ? strip.item.field.editor.forceActiveFocus()
                                                                  : card.forceActiveFocus())

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        border.color: Colors.separator
    }

    component Chip: TapButton {
        id: chip
        property string title
        property string help
        property string accessibleName: title
        readonly property alias menuAnchor: anchor
        signal open(QtObject anchor)
        implicitWidth: chipRow.implicitWidth + 14
        implicitHeight: 22
        opacity: enabled ? 1 : 0.5
        ringRadius: 6
        Accessible.name: accessibleName
        onActivated: chip.open(anchor)
        MenuAnchor {
            id: anchor
            view: chip
        }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Colors.controlFill
        }
        Row {
            id: chipRow
            x: 7
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Text {
                objectName: chip.objectName + "Text"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 150)
                elide: Text.ElideRight
                text: chip.title
                maximumLineCount: 1
                font.pointSize: 11.5
                font.weight: Font.Medium
                color: Colors.textPrimary
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.down"
                size: 8
                weight: Font.Bold
                color: Colors.textPrimary
            }
        }
        HoverWash { cornerRadius: 6 }
        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered && chip.help.length > 0
        ToolTip.text: chip.help
        ToolTip.delay: 600
    }

    component MessageBox: Rectangle {
        id: box
        property string title
        property string detail
        width: parent ? parent.width : 0
        height: boxStack.implicitHeight + 24
        radius: 8
        color: Colors.sectionFill
        border.color: Colors.separator
        Accessible.role: Accessible.StaticText
        Accessible.name: title
        Column {
            id: boxStack
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 3
            Text {
                objectName: box.objectName + "Title"
                width: parent.width
                text: box.title
                wrapMode: Text.Wrap
                font: Typography.font(12.5, Font.DemiBold)
                color: Colors.textPrimary
            }
            Text {
                visible: box.detail.length > 0
                width: parent.width
                text: box.detail
                wrapMode: Text.Wrap
                font: Typography.font(11.5)
                color: Colors.textSecondary
            }
        }
        // Told to assistive technologies a moment after it shows.
        Timer {
            interval: 200
            running: box.visible
            onTriggered: if (card.summary) card.summary.announceText(box.title)
        }
    }

    Column {
        id: stack
        x: 1
        y: 1
        width: 438

        // The header band.
        Item {
            width: parent.width
            height: 36
            Rectangle {
                anchors.fill: parent
                radius: 10
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Colors.tealWash }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            RowLayout {
                x: 12
                width: parent.width - 22
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                DelayedBusy {
                    id: mascotDelay
                    busy: card.summaryPhase === "waiting"
                    failed: card.summaryPhase === "failed" || card.summaryPhase === "broken"
                }
                AnimatedMark {
                    objectName: "chatSummaryMascot"
                    implicitWidth: 22
                    implicitHeight: 22
                    size: 22
                    badgeRing: Colors.panelBackground
                    mood: mascotDelay.shown ? "think" : mascotDelay.failed ? "oops" : "idle"
                    Accessible.ignored: true
                }
                Text {
                    objectName: "chatSummaryTitle"
                    visible: card.model !== null && !card.model.hasRead
                    text: qsTr("Summarize this chat")
                    font: Typography.font(12.5, Font.DemiBold)
                    color: Colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Chip {
                    objectName: "chatSummaryScope"
                    visible: card.model !== null && card.model.hasRead
                    enabled: !card.summaryBusy
                    title: card.model ? card.model.scopeTitle : ""
                    accessibleName: qsTr("Read: %1").arg(title)
                    help: card.model && card.model.canReadMore ? qsTr("Scroll up in the chat to read more") : ""
                    onOpen: anchor => card.model.openScopeMenu(anchor)
                }
                SymbolIcon {
                    visible: card.model !== null && card.model.hasRead
                    name: "arrow.right"
                    size: 9
                    weight: Font.DemiBold
                    color: Colors.textTertiary
                    Accessible.ignored: true
                }
                Chip {
                    objectName: "chatSummaryLanguage"
                    visible: card.model !== null && card.model.hasRead
                    title: card.model ? card.model.languageTitle : ""
                    help: qsTr("Summarize in another language")
                    onOpen: card.model.picking = true
                }
                Item { Layout.fillWidth: true }
                Chip {
                    objectName: "chatSummaryStyle"
                    visible: card.model !== null && card.model.hasRead
                    enabled: !card.summaryBusy
                    title: card.model ? card.model.styleTitle : ""
                    accessibleName: qsTr("Sum up as: %1").arg(title)
                    onOpen: anchor => card.model.openStyleMenu(anchor)
                }
                CloseButton {
                    objectName: "chatSummaryClose"
                    key: KeyNames.escape
                    onClicked: card.model.close()
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Colors.separator
            }
        }

        // A cover takes the place of the whole body; made when it shows, as it takes the keys.
        Loader {
            active: card.cover === "signIn"
            width: parent.width
            sourceComponent: FadeIn {
                width: 438
                height: signIn.implicitHeight
                SignInCard {
                    id: signIn
                    objectName: "chatSummarySignIn"
                    width: parent.width
                    ended: card.coverModel ? card.coverModel.coverEnded : false
                    ownKey: card.coverModel ? card.coverModel.coverOwnKey : false
                    onSignIn: if (card.coverModel) card.coverModel.signIn()
                    onNotNow: card.model.close()
                    Component.onCompleted: if (card.coverModel) card.coverModel.announceText(title + ". " + detail)
                }
            }
        }
        Loader {
            active: card.cover === "update"
            width: parent.width
            sourceComponent: FadeIn {
                width: 438
                height: update.implicitHeight
                UpdateCard {
                    id: update
                    objectName: "chatSummaryUpdate"
                    width: parent.width
                    onUpdate: if (card.coverModel) card.coverModel.update()
                }
            }
        }

        // The language picker.
        Loader {
            active: card.model !== null && card.cover.length === 0 && card.picking
            width: parent.width
            sourceComponent: FocusScope {
                width: 438
                implicitHeight: pickerFade.implicitHeight
                height: implicitHeight
                FadeIn {
                    id: pickerFade
                    width: 438
                    LanguagePicker {
                        objectName: "chatSummaryPicker"
                        width: 438
                        focus: true
                        picker: pickerHolder.picker
                        Keys.onEscapePressed: card.model.escape()
                    }
                }
                QtObject {
                    id: pickerHolder
                    property QtObject picker: card.model.makePicker()
                }
            }
            onLoaded: item.forceActiveFocus()
        }

        // The content, which scrolls once the card would outgrow its panel.
        ScrollView {
            id: scroll
            objectName: "chatSummaryScroll"
            visible: card.showsContent
            width: parent.width
            height: visible ? Math.min(content.implicitHeight, scrollLimit) : 0
            readonly property real scrollLimit: card.frame && card.frame.maxHeight > 0
                ? Math.max(80, card.frame.maxHeight - 38 - (strip.active ? strip.height : 10)) : 100000
            contentWidth: availableWidth
            clip: true
            // No pane of its own to a screen reader: what it holds reads as the card's.
            Accessible.ignored: true

            Column {
                id: content
                x: 10
                width: scroll.availableWidth - 20
                topPadding: 10
                spacing: 9

                // The one-time consent.
                FadeIn {
                    id: notice
                    objectName: "chatSummaryNotice"
                    visible: card.noticeShown
                    width: parent.width
                    height: visible ? noticeBox.height : 0
                    readonly property bool canAccept: card.model !== null && card.model.ticked && !card.model.saving
                    function accept() {
                        if (visible && canAccept)
                            card.model.acceptNotice()
                    }
                    Rectangle {
                        id: noticeBox
                        width: parent.width
                        height: noticeStack.implicitHeight + 24
                        radius: 8
                        color: Colors.sectionFill
                        border.color: Colors.separator
                        Column {
                            id: noticeStack
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            Text {
                                text: qsTr("Before your first chat summary")
                                font: Typography.font(12.5, Font.DemiBold)
                                color: Colors.textPrimary
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            Text {
                                objectName: "chatSummaryNoticeText"
                                width: parent.width
                                text: card.model ? card.model.noticeText : ""
                                wrapMode: Text.Wrap
                                font: Typography.font(12)
                                color: Colors.textSecondary
                            }
                            CheckBox {
                                objectName: "chatSummaryAgree"
                                width: parent.width
                                enabled: card.model !== null && !card.model.saving
                                checked: card.model !== null && card.model.ticked
                                text: qsTr("I agree to share chat messages for summaries.")
                                font: Typography.font(12)
                                // Every change of the drawn box, a screen reader's Toggle
                                // included (it sends no `toggled`), goes to the model, which
                                // alone decides what Summarize may send.
                                onCheckedChanged: if (card.model !== null && card.model.ticked !== checked) card.model.ticked = checked
                            }
                            Text {
                                objectName: "chatSummarySaveFailed"
                                visible: card.model !== null && card.model.saveFailed
                                width: parent.width
                                text: qsTr("Couldn’t save your agreement, so nothing was sent.")
                                wrapMode: Text.Wrap
                                font: Typography.font(12)
                                color: Colors.textPrimary
                            }
                            Row {
                                topPadding: 2
                                spacing: 7
                                ReviewButtonStyle {
                                    objectName: "chatSummaryAccept"
                                    text: card.model && card.model.saveFailed ? qsTr("Try Again") : qsTr("Summarize")
                                    size: "draft"
                                    isProminent: true
                                    enabled: notice.canAccept
                                    help: KeyNames.keyHelp(text, KeyNames.returnKey)
                                    onClicked: card.model.acceptNotice()
                                }
                                ReviewSpinner {
                                    anchors.verticalCenter: parent.verticalCenter
                                    isBusy: card.model !== null && card.model.saving
                                    failed: card.model !== null && card.model.saveFailed
                                    Accessible.ignored: !isBusy
                                }
                                ReviewButtonStyle {
                                    objectName: "chatSummaryNotNow"
                                    text: qsTr("Not Now")
                                    size: "draft"
                                    onClicked: card.model.close()
                                }
                            }
                        }
                    }
                }

                // While the chat is read or the source looked up.
                Column {
                    objectName: "chatSummaryReading"
                    visible: !card.noticeShown && card.model !== null && (card.model.reading || !card.model.providerKnown)
                    width: parent.width
                    spacing: 9
                    Skeleton {
                        active: true
                        width: parent.width
                        height: 30
                    }
                    Skeleton {
                        active: true
                        width: parent.width
                        height: placeholder.implicitHeight
                        Text {
                            id: placeholder
                            width: parent.width
                            text: "x".repeat(160)
                            wrapMode: Text.WrapAnywhere
                            font: Typography.font(12)
                        }
                    }
                }

                MessageBox {
                    objectName: "chatSummaryUnreadable"
                    visible: !card.noticeShown && card.model !== null && card.model.providerKnown && !card.model.reading
                             && card.model.unreadable
                    title: qsTr("No messages to read here")
                    detail: qsTr("Select the messages, then use Ask › Summarize.")
                }

                // What was read, then the summary and the follow-ups.
                Column {
                    id: readContent
                    visible: !card.noticeShown && card.model !== null && card.model.providerKnown && !card.model.reading
                             && !card.model.unreadable && card.model.hasRead
                    width: parent.width
                    spacing: 9

                    Rectangle {
                        objectName: "chatSummaryRead"
                        width: parent.width
                        height: readStack.implicitHeight + 16
                        radius: 8
                        color: Colors.sectionFill
                        border.color: Colors.separator
                        Column {
                            id: readStack
                            x: 11
                            y: 8
                            width: parent.width - 22
                            spacing: 4
                            TapButton {
                                objectName: "chatSummaryDisclosure"
                                width: parent.width
                                height: disclosureRow.implicitHeight
                                ringRadius: 3
                                Accessible.name: qsTr("Chat: %1").arg(card.model ? card.model.chatLine : "")
                                onActivated: card.model.chatOpen = !card.model.chatOpen
                                Row {
                                    id: disclosureRow
                                    spacing: 5
                                    SymbolIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: card.model && card.model.chatOpen ? "chevron.down" : "chevron.right"
                                        size: 8.5
                                        weight: Font.Bold
                                        color: Colors.textTertiary
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: qsTr("Chat")
                                        font.family: Typography.monospacedFont(8.5).family
                                        font.pointSize: 8.5
                                        font.capitalization: Font.AllUppercase
                                        font.letterSpacing: 0.85
                                        color: Colors.textTertiary
                                    }
                                    Text {
                                        objectName: "chatSummaryChatLine"
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.min(implicitWidth, readStack.width - 60)
                                        elide: Text.ElideRight
                                        text: card.model ? card.model.chatLine : ""
                                        font.pointSize: 11
                                        font.underline: underline.underlined
                                        color: Colors.textTertiary
                                        HoverUnderline { id: underline }
                                    }
                                }
                            }
                            FadeIn {
                                visible: card.model !== null && card.model.chatOpen
                                width: parent.width
                                height: visible ? messages.implicitHeight : 0
                                TextEdit {
                                    id: messages
                                    objectName: "chatSummaryMessages"
                                    width: parent.width
                                    readOnly: true
                                    selectByMouse: true
                                    textFormat: TextEdit.RichText
                                    wrapMode: TextEdit.Wrap
                                    font: Typography.font(11.5)
                                    color: Colors.textSecondary
                                    // As the answer's: without a role the messages stay out of the
                                    // accessibility tree.
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: card.model ? card.model.messages.map(
                                        m => (m.from.length > 0 ? m.from + ": " : "") + m.text).join("\n") : ""
                                    text: {
                                        if (!card.model)
                                            return ""
                                        const escaped = s => s.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                                                            .replace(/>/g, "&gt;").replace(/\n/g, "<br>")
                                        return card.model.messages.map(m => "<p style=\"margin-bottom:3px\">"
                                            + (m.from.length > 0 ? "<b>" + escaped(m.from) + ": </b>" : "")
                                            + escaped(m.text) + "</p>").join("")
                                    }
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "chatSummaryReadNote"
                        visible: text.length > 0
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: card.model ? card.model.readNote : ""
                        font: Typography.font(11)
                        color: Colors.textSecondary
                    }
                    Text {
                        objectName: "chatSummaryNoSenders"
                        visible: card.model !== null && !card.model.hasSenders
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("Couldn’t tell who wrote each message")
                        font: Typography.font(11)
                        color: Colors.textSecondary
                    }

                    MessageBox {
                        objectName: "chatSummaryTooShort"
                        visible: card.model !== null && card.model.tooShort
                        title: qsTr("Too little to summarize yet. Select the messages and Ask about them.")
                    }
                    AskAnswerArea {
                        objectName: "chatSummaryAnswer"
                        visible: card.model !== null && !card.model.tooShort
                        width: parent.width
                        model: card.summary
                        frame: card.frame
                        Accessible.name: qsTr("Summary")
                    }
                    // A declined summary tells why in place of the answer, with its report.
                    AskProblem {
                        objectName: "chatSummaryProblem"
                        visible: card.model !== null && !card.model.tooShort && (refusalReport || (model !== null
                                 && model.problem.length > 0))
                        width: parent.width
                        model: card.summary
                    }

                    // The follow-up question as asked, then its answer.
                    Row {
                        objectName: "chatSummaryAsked"
                        visible: card.follow !== null && card.follow.hasAsked
                        width: parent.width
                        spacing: 6
                        Accessible.role: Accessible.StaticText
                        Accessible.name: card.follow ? card.follow.askedWords : ""
                        SymbolIcon {
                            name: "sparkles"
                            size: 10.5
                            weight: Font.DemiBold
                            color: Colors.accent
                        }
                        Text {
                            objectName: "chatSummaryAskedWords"
                            width: parent.width - 20
                            wrapMode: Text.Wrap
                            text: card.follow ? card.follow.askedWords : ""
                            font: Typography.font(12)
                            color: Colors.textSecondary
                        }
                    }
                    AskAnswerArea {
                        objectName: "chatSummaryFollowAnswer"
                        visible: card.follow !== null && card.follow.hasAsked
                        width: parent.width
                        model: card.follow
                        frame: card.frame
                    }
                }
            }
        }

        // The follow-up field, made when it shows so that it takes the keys.
        Loader {
            id: strip
            active: card.showsContent && card.model.hasRead && !card.model.tooShort
            x: 10
            width: parent.width - 20
            sourceComponent: AskQuestionArea {
                objectName: "chatSummaryQuestion"
                width: strip.width
                topPadding: 10
                bottomPadding: 10
                model: card.follow
                frame: card.frame
                keysModel: card.summary && card.summary.reporter && card.summary.reporter.isOpen ? card.summary
                                                                                                : card.follow
                escapes: function () { card.model.escape() }
            }
        }
        Item {
            visible: !strip.active && card.showsContent
            width: parent.width
            height: 10
        }
    }
}
