import QtQuick
import QtQuick.Controls

// What FlickableScrollBar loads: the platform-styled vertical scroll bar, attached to the flickable
// as a ScrollBar.vertical declared on it would be.
ScrollBar {
    required property Flickable flickable
    parent: flickable
    Component.onCompleted: flickable.ScrollBar.vertical = this
}
