import QtQuick
import Parlavent

// One of the app's own symbols ("xmark", "chevron.down", …) drawn in one colour.
// `size` is the symbol's box in points; `weight` thickens its strokes like a font weight.
Image {
    id: icon
    property string name
    property color color: Colors.textPrimary
    property real size: 12
    property int weight: Font.Normal

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    source: name.length > 0
            ? "image://symbol/" + name + "?color=" + encodeURIComponent(color.toString()) + "&weight=" + weight
            : ""
    smooth: true
    Accessible.ignored: true
}
