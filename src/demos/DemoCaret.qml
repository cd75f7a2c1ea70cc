import QtQuick
import Parlavent

// The text caret; a demo blinks it with its opacity track.
Rectangle {
    implicitWidth: 1.5
    implicitHeight: 18
    color: Colors.textPrimary
}
