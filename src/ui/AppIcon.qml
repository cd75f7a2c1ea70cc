import QtQuick

// The app's icon whose layout box is exactly its visible tile: the artwork (a 1024-point canvas
// with an 824-point tile) overflows the box by its transparent margin.
Item {
    id: appIcon
    property real tile: 64
    readonly property real artworkSide: tile * 1024 / 824

    implicitWidth: tile
    implicitHeight: tile
    Accessible.ignored: true

    Image {
        objectName: "appIconArtwork"
        anchors.centerIn: parent
        anchors.alignWhenCentered: false // the overflow is fractional
        width: appIcon.artworkSide
        height: appIcon.artworkSide
        sourceSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio), Math.ceil(height * Screen.devicePixelRatio))
        // Drawn by the engine's artwork provider: a file URL would load every image plugin.
        source: "image://artwork/app"
        fillMode: Image.Stretch
        smooth: true
    }
}
