import QtQuick
import QtQuick.Controls
import Parlavent

// What FlickableScrollBar loads: the platform-styled vertical scroll bar, attached to the flickable
// as a ScrollBar.vertical declared on it would be, its handle in the app's appearance.
ScrollBar {
    required property Flickable flickable
    parent: flickable
    palette.mid: Colors.textFaint
    palette.dark: Colors.textTertiary
    Component.onCompleted: flickable.ScrollBar.vertical = this
}
