import QtQuick
import Parlavent

// What the selection action window shows for a translation: the reading card for read-only
// text. `actions` holds the window's close, returnToText and openSettings(tab).
Item {
    id: view
    objectName: "translateView"
    property QtObject model
    property var actions
    property QtObject readingFrame

    readonly property bool reading: model !== null && model.isReadOnly && readingFrame !== null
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
