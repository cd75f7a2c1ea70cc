import QtQuick
import Parlavent

// What the selection action window shows for a translation: the reading card. Editable text has
// no card of its own yet, so it gets the reading card too, beside the selection and without a
// reading frame (no remembered place, no resizing). `actions` holds the window's close,
// returnToText and openSettings(tab).
Item {
    id: view
    objectName: "translateView"
    property QtObject model
    property var actions
    property QtObject readingFrame

    readonly property bool reading: model !== null
    implicitWidth: reading ? card.item.implicitWidth : 440
    implicitHeight: reading ? card.item.implicitHeight : 0
    focus: true

    Loader {
        id: card
        objectName: "readingCardLoader"
        width: view.width
        active: view.reading
        focus: true
        sourceComponent: ReadingCard {
            model: view.model
            actions: view.actions
            frame: view.readingFrame
            focus: true
        }
    }
}
