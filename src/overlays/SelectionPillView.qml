import QtQuick
import Parlavent

// The pill beside a selection in another app: the rewrite pill's view without Rewrite (Ask,
// Translate and Read aloud), whose right click asks for the pill's menu. `pill` is the
// SelectionPillModel; while a copy runs no segment takes a press.
InlinePillView {
    id: selectionPill

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: if (selectionPill.pill !== null) selectionPill.pill.showMenu()
    }
}
