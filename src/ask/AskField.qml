import QtQuick
import QtQuick.Controls
import Parlavent

// The question field of the Ask card: plain text that grows with its lines up to eight, then
// scrolls. Return submits, Shift+Return breaks the line, Alt+Return runs the card's first action,
// Escape and the arrows go to the card first. `text` follows its owner except while an input
// method composes, so a composition is never cut.
Item {
    id: field
    property string text
    property string placeholder
    property string label
    // Up (-1) and Down (+1): true when the card used the key.
    property var moves: function (step) { return false }
    readonly property alias editor: edit
    readonly property real lineHeight: Typography.fontLineHeight(13)
    signal edited(string text)
    signal submitted()
    signal firstAction()
    signal escaped()

    implicitWidth: 200
    implicitHeight: Math.min(Math.max(edit.contentHeight, lineHeight), 8 * lineHeight) + 10

    onTextChanged: {
        if (edit.text !== field.text && edit.preeditText.length === 0)
            edit.text = field.text
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        contentWidth: width
        contentHeight: edit.contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: edit.contentHeight > scroll.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        TextEdit {
            id: edit
            objectName: "askFieldEditor"
            // A Tab stop that Tab and Shift+Tab leave (a tab character is no use here).
            activeFocusOnTab: true
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            width: scroll.width
            text: field.text
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font: Typography.font(13)
            color: Colors.textPrimary
            selectionColor: Colors.accent
            selectByMouse: true
            focus: true
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label

            onTextChanged: {
                if (text !== field.text)
                    field.edited(text)
            }
            onCursorRectangleChanged: {
                if (cursorRectangle.y < scroll.contentY)
                    scroll.contentY = cursorRectangle.y
                else if (cursorRectangle.y + cursorRectangle.height > scroll.contentY + scroll.height)
                    scroll.contentY = cursorRectangle.y + cursorRectangle.height - scroll.height
            }
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    event.accepted = true
                    if (event.modifiers & Qt.ShiftModifier)
                        field.breakLine()
                    else if (event.modifiers & Qt.AltModifier)
                        field.firstAction()
                    else
                        field.submitted()
                } else if (event.key === Qt.Key_Escape) {
                    event.accepted = true
                    field.escaped()
                } else if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                    event.accepted = field.moves(event.key === Qt.Key_Up ? -1 : 1)
                }
            }
        }
    }

    Text {
        objectName: "askFieldPlaceholder"
        y: 5
        width: parent.width
        visible: edit.text.length === 0 && edit.preeditText.length === 0
        text: field.placeholder
        font: Typography.font(13)
        color: Colors.textTertiary
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    // A line feed in place of the selection (at the caret when nothing is selected).
    function breakLine() {
        const start = edit.selectionStart
        edit.remove(start, edit.selectionEnd)
        edit.insert(start, "\n")
        edit.cursorPosition = start + 1
    }

    // The field takes the focus when the card shows, and again whenever nothing else in the card
    // holds it; a control Tab reached and another text field (a problem report's note) keep it.
    readonly property Item windowFocus: Window.activeFocusItem
    onWindowFocusChanged: Qt.callLater(takeFreeFocus)
    function takeFreeFocus() {
        const holder = Window.activeFocusItem
        if (holder && (holder.activeFocusOnTab || (holder.cursorPosition !== undefined && holder.selectByMouse !== undefined)))
            return
        if (Window.window)
            edit.forceActiveFocus()
    }
    Component.onCompleted: Qt.callLater(() => edit.forceActiveFocus())
}
