import QtQuick
import Parlavent

// What a setup demo reveals (a card, a result): fades in and out over 0.16 s, easing out, and
// takes no room or clicks while hidden. With `focusOnShow` it gives the keys to its control of
// that name as it shows, so Return works the card rather than the page; as it hides, the keys go
// on to the next control. With `takesEscape`, Escape on a shown reveal is `escaped`, not the window's.
FocusScope {
    id: reveal
    property bool shown: false
    property string focusOnShow: ""
    property bool takesEscape: false
    signal escaped()

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !Motion.drawsStill
        NumberAnimation { duration: 160; easing.type: Easing.OutQuad }
    }
    // Disabled while hidden, so that Tab passes over the controls still fading out.
    Component.onCompleted: enabled = shown
    onShownChanged: {
        const held = activeFocus
        enabled = shown
        if (shown && focusOnShow !== "") {
            const control = named(reveal, focusOnShow)
            if (control)
                control.forceActiveFocus(Qt.TabFocusReason)
        } else if (!shown && held) {
            const next = nextItemInFocusChain(true)
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape && shown && takesEscape) {
            event.accepted = true
            reveal.escaped()
        }
    }

    function named(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const found = named(child, name)
            if (found)
                return found
        }
        return null
    }
}
