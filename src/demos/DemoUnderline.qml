import QtQuick
import Parlavent

// The underline of an issue in a demo's text.
Rectangle {
    property real underlineWidth: 0
    implicitWidth: underlineWidth
    implicitHeight: 1.2
    color: Colors.issueInk
}
