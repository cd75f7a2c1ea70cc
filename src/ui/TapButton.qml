import QtQuick
import Parlavent

// An item that works as a button though it draws its own look (a tab, a step, a keycap row, a
// thumbnail): a click, Space or Return while it has the focus, and a screen reader's press all
// run `activated`. A Tab stop while enabled, with the kit's focus ring; the item's own children
// draw everything else.
Item {
    id: button
    property alias ringRadius: ring.cornerRadius
    signal activated()

    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.onPressAction: if (enabled) button.activated()
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            button.activated()
        }
    }
    TapHandler {
        onTapped: button.activated()
    }
    FocusRing {
        id: ring
    }
}
