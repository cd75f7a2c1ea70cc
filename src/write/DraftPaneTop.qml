import QtQuick
import Parlavent

// The top of the draft pane: the format bar, the rule under it and the banners. `bar` is the
// editor's FormatBar object; `views` the window's WriteViewModel, once the views are mounted.
// The format bar keeps the view at least 39 px high, so the view is always drawn and the banners'
// positioners are laid out; a view of 0 px is never drawn, and a positioner's size is only worked
// out when it is. The root's own height is bound, not positioned, for the same reason.
Item {
    id: paneTop
    property QtObject bar: null
    property QtObject views: null

    implicitHeight: formatBar.height + rule.height + (banners.item ? banners.item.implicitHeight : 0)

    // The view's own page, in the app's appearance (a widget's view is cleared to white).
    Rectangle {
        anchors.fill: parent
        color: Colors.windowBackground
    }

    Loader {
        id: formatBar
        width: paneTop.width
        active: paneTop.bar !== null
        sourceComponent: FormatBar {
            bar: paneTop.bar
        }
    }
    Rectangle {
        id: rule
        y: formatBar.height
        width: paneTop.width
        height: 1
        color: Colors.separator
    }
    Loader {
        id: banners
        y: rule.y + rule.height
        width: paneTop.width
        active: paneTop.views !== null
        sourceComponent: DraftBanners {
            model: paneTop.views
        }
    }
}
