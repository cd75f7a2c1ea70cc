import QtQuick
import Parlavent

// Plays a scripted feature demo in a loop: parts placed on the stage, animated by keyframe tracks
// (opacity, x, y, reveal), with a thin progress bar under the stage. A passive illustration: no
// clicks, one accessible element labelled with the summary. Drawn still at `time` when views are
// drawn still. While it plays, each part is drawn once into a layer and every track runs as an
// animation of its own, all started together, so nothing here is evaluated per frame.
//   DemoStage { stageSize: Qt.size(300, 120); loop: 6; summary: "…"
//               parts: [{ view: someComponent, at: Qt.point(20, 30), anchor: Qt.point(0, 0), zoom: 1,
//                         tracks: [{ property: "opacity", keys: [[1, 0], [1.16, 1]], steps: false }] }] }
Item {
    id: stage
    property size stageSize: Qt.size(300, 120)
    property real loop: 6
    property string summary
    property var parts: []
    property real time: 0
    readonly property bool playing: !Motion.drawsStill && stage.loop > 0
    // Tells the parts and the bar to start their animations together.
    signal started()

    implicitWidth: stageSize.width
    implicitHeight: stageSize.height + 8
    Accessible.role: Accessible.Animation
    Accessible.name: summary

    onPlayingChanged: Qt.callLater(stage.restart)
    Component.onCompleted: Qt.callLater(stage.restart)
    function restart() {
        if (playing)
            started()
    }

    Item {
        objectName: "demoStageArea"
        width: stage.stageSize.width
        height: stage.stageSize.height
        clip: true
        Accessible.ignored: true

        Repeater {
            model: stage.parts
            Item {
                id: part
                objectName: "demoPart"
                readonly property var definition: modelData
                readonly property real zoom: definition.zoom !== undefined ? definition.zoom : 1
                readonly property real naturalWidth: loader.item ? loader.item.implicitWidth : 0
                readonly property real naturalHeight: loader.item ? loader.item.implicitHeight : 0
                readonly property point origin: DemoPlayer.partOrigin(definition.at, definition.anchor !== undefined ? definition.anchor : Qt.point(0, 0),
                                                                      naturalWidth * zoom, naturalHeight * zoom)
                readonly property var tracks: definition.tracks || []
                // The tracks' values: at `time` when still, written by the animations while playing.
                property real dx: 0
                property real dy: 0
                property real reveal: 1
                property real fade: 1
                property var animations: []
                x: origin.x + dx
                y: origin.y + dy
                width: naturalWidth * zoom * reveal
                height: naturalHeight * zoom
                opacity: fade
                clip: true
                layer.enabled: stage.playing

                readonly property var names: ({ x: "dx", y: "dy", reveal: "reveal", opacity: "fade" })
                function still() {
                    for (const animation of animations)
                        animation.destroy()
                    animations = []
                    dx = Qt.binding(() => DemoPlayer.partValue(part.tracks, "x", stage.time, stage.loop))
                    dy = Qt.binding(() => DemoPlayer.partValue(part.tracks, "y", stage.time, stage.loop))
                    reveal = Qt.binding(() => DemoPlayer.partValue(part.tracks, "reveal", stage.time, stage.loop))
                    fade = Qt.binding(() => DemoPlayer.partValue(part.tracks, "opacity", stage.time, stage.loop))
                }
                function play() {
                    still()
                    const made = []
                    // A later track of a property replaces an earlier one.
                    const last = {}
                    for (const track of tracks)
                        last[track.property] = track
                    for (const property in last) {
                        const source = DemoPlayer.trackAnimation(last[property], names[property], stage.loop)
                        if (source.length === 0)
                            continue
                        const animation = Qt.createQmlObject(source, part, "demoTrack")
                        for (let i = 0; i < animation.animations.length; ++i) {
                            if (animation.animations[i].target !== undefined)  // not a pause
                                animation.animations[i].target = part
                        }
                        made.push(animation)
                    }
                    animations = made
                    for (const animation of made)
                        animation.start()
                }
                Component.onCompleted: still()
                Connections {
                    target: stage
                    function onStarted() { part.play() }
                    function onPlayingChanged() {
                        if (!stage.playing)
                            part.still()
                    }
                }

                Loader {
                    id: loader
                    sourceComponent: part.definition.view
                    scale: part.zoom
                    transformOrigin: Item.TopLeft
                }
            }
        }
    }
    Rectangle {
        objectName: "demoProgressBar"
        x: 24
        y: stage.stageSize.height + 4
        width: stage.stageSize.width - 48
        height: 2
        radius: 1
        clip: true
        color: Colors.separator
        Accessible.ignored: true
        Rectangle {
            id: fill
            objectName: "demoProgressFill"
            height: 2
            width: parent.width * (stage.loop > 0 ? stage.time / stage.loop : 0)
            color: Colors.teal
            NumberAnimation {
                id: progress
                target: fill
                property: "width"
                from: 0
                to: fill.parent.width
                duration: stage.loop * 1000
                loops: Animation.Infinite
            }
            Connections {
                target: stage
                function onStarted() { progress.restart() }
                function onPlayingChanged() {
                    if (!stage.playing) {
                        progress.stop()
                        fill.width = Qt.binding(() => fill.parent.width * (stage.loop > 0 ? stage.time / stage.loop : 0))
                    }
                }
            }
        }
    }
}
