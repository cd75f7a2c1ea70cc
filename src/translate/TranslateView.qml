import QtQuick
import Parlavent

// What the selection action window shows for a translation, one face at a time: the reading
// card for read-only text (with its reading frame); else the language picker while one is open,
// the status face when the translation has nothing to list, or the card of proposals. `actions`
// holds the window's close, returnToText and openSettings(tab).
FocusScope {
    id: view
    objectName: "translateView"
    property QtObject model
    property var actions
    property QtObject readingFrame

    readonly property bool reading: model !== null && model.isReadOnly && readingFrame !== null
    readonly property string face: model === null ? ""
                                   : reading ? "reading"
                                   : model.picking.length > 0 ? "picker"
                                   : model.status.face.length > 0 ? "status" : "proposals"
    readonly property real faceWidth: face === "picker" ? 400 : 600
    implicitWidth: reading ? (loader.item ? loader.item.implicitWidth : 440) : faceWidth
    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    focus: true
    // The window takes this name as its title, whatever face shows.
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Translate")

    Loader {
        id: loader
        objectName: view.reading ? "readingCardLoader" : "translateFaceLoader"
        width: view.reading ? view.width : view.faceWidth
        focus: true
        // A new face replaces the content, which fades in afresh.
        sourceComponent: view.face === "reading" ? readingFace
                         : view.face === "picker" ? pickerFace
                         : view.face === "status" ? statusFace
                         : view.face === "proposals" ? proposalsFace : null
        // Back from the picker by Escape, the keys go on from the chip that opened it (else the
        // face's first control): never to no control at all.
        property string pickedSide
        onLoaded: {
            if (pickedSide.length === 0 || view.face === "picker")
                return
            const chip = view.findNamed(item, pickedSide === "source" ? "directionSource" : "directionTarget")
            pickedSide = ""
            const next = chip && chip.visible && chip.enabled ? chip : item.nextItemInFocusChain(true)
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    function cancelPicker() {
        loader.pickedSide = view.model.picking
        view.model.cancelPicker()
    }

    function findNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findNamed(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    Component {
        id: readingFace
        ReadingCard {
            model: view.model
            actions: view.actions
            frame: view.readingFrame
            focus: true
        }
    }
    Component {
        id: pickerFace
        TranslateFrame {
            width: 400
            focus: true
            onClosed: view.actions.close()
            Keys.onEscapePressed: view.cancelPicker()
            FadeIn {
                width: 400 - 2
                LanguagePicker {
                    width: 400 - 2
                    focus: true
                    picker: pickerHolder.picker
                    Keys.onEscapePressed: view.cancelPicker()
                }
                QtObject {
                    id: pickerHolder
                    property QtObject picker: view.model.makePicker()
                }
            }
        }
    }
    Component {
        id: statusFace
        TranslateFrame {
            width: 600
            focus: true
            onClosed: view.actions.close()
            Keys.onEscapePressed: view.actions.close()
            TranslateStatus {
                width: 600 - 2
                model: view.model
                actions: view.actions
            }
        }
    }
    Component {
        id: proposalsFace
        TranslateFrame {
            width: 600
            focus: true
            onClosed: view.actions.close()
            FadeIn {
                width: 600 - 2
                TranslateProposalCard {
                    width: 600 - 2
                    focus: true
                    model: view.model
                    actions: view.actions
                }
            }
        }
    }
}
