import QtQuick
import Parlavent

// The grey text an input lays over itself while empty; takes no room when not shown.
Text {
    property bool show: true
    visible: show
    width: show ? implicitWidth : 0
    height: show ? implicitHeight : 0
    color: Colors.textTertiary
    textFormat: Text.PlainText
    maximumLineCount: 1
    elide: Text.ElideRight
    Accessible.ignored: true
}
