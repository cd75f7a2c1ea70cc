import QtQuick
import Parlavent

// Plays a scripted feature demo in a loop: parts placed on the stage, animated by keyframe tracks
// (opacity, x, y, reveal), with a thin progress bar under the stage. A passive illustration: no
// clicks, one accessible element labelled with the summary. Drawn still (time 0) when rendered.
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

    implicitWidth: stageSize.width
    implicitHeight: stageSize.height + 8
    Accessible.role: Accessible.Animation
    Accessible.name: summary

    NumberAnimation on time {
        from: 0
        to: stage.loop
        duration: stage.loop * 1000
        loops: Animation.Infinite
        running: !Motion.drawsStill && stage.loop > 0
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
                x: origin.x + DemoPlayer.partValue(definition.tracks || [], "x", stage.time, stage.loop)
                y: origin.y + DemoPlayer.partValue(definition.tracks || [], "y", stage.time, stage.loop)
                width: naturalWidth * zoom * DemoPlayer.partValue(definition.tracks || [], "reveal", stage.time, stage.loop)
                height: naturalHeight * zoom
                opacity: DemoPlayer.partValue(definition.tracks || [], "opacity", stage.time, stage.loop)
                clip: true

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
            objectName: "demoProgressFill"
            height: 2
            width: parent.width * (stage.loop > 0 ? stage.time / stage.loop : 0)
            color: Colors.teal
        }
    }
}
