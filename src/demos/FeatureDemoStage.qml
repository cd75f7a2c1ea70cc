import QtQuick
import Parlavent

// Plays a feature demo built by FeatureDemos: each part's picture is made from its type and
// properties and placed on the UI kit's DemoStage.
//   FeatureDemoStage { script: FeatureDemos.predictions() }
Item {
    id: root
    property var script: ({ width: 0, height: 0, loop: 0, summary: "", parts: [] })
    // The moment of the loop a still drawing shows (renders of the demos).
    property real stillTime: 0
    readonly property var scriptParts: script.parts || []

    implicitWidth: stage.implicitWidth
    implicitHeight: stage.implicitHeight

    // A component per part, so each picture knows its own part.
    Repeater {
        id: views
        model: root.scriptParts.length
        Item {
            id: holder
            required property int index
            readonly property Component view: Component {
                DemoPartView {
                    part: root.scriptParts[holder.index]
                }
            }
            visible: false
        }
    }

    Binding {
        target: stage
        property: "time"
        value: root.stillTime
        when: Motion.drawsStill
    }
    DemoStage {
        id: stage
        objectName: "featureDemoStage"
        stageSize: Qt.size(root.script.width, root.script.height)
        loop: root.script.loop
        summary: root.script.summary
        parts: {
            if (views.count !== root.scriptParts.length)
                return []
            const parts = []
            for (let i = 0; i < root.scriptParts.length; ++i) {
                const part = root.scriptParts[i]
                parts.push({ type: part.type, view: views.itemAt(i).view, at: part.at, anchor: part.anchor, zoom: part.zoom, tracks: part.tracks })
            }
            return parts
        }
    }
}
