import QtQuick
import Parlavent

// A Settings tab whose panel the app plugs in (or a placeholder while it has none), scrolling:
// the appearance choice heads the General tab, the footer ends the About tab.
Flickable {
    id: scroll
    // A SettingsViewModel.
    required property QtObject model
    required property string tab

    contentHeight: otherColumn.implicitHeight + 18 + 19
    clip: true
    FlickableScrollBar {
        flickable: scroll
    }
    // A control reached by Tab scrolls into view.
    Connections {
        target: scroll.Window.window
        function onActiveFocusItemChanged() {
            const item = scroll.Window.window ? scroll.Window.window.activeFocusItem : null
            let inside = false
            for (let at = item; at && !inside; at = at.parent)
                inside = at === scroll.contentItem
            if (!inside)
                return
            const top = scroll.contentItem.mapFromItem(item, 0, 0).y
            const bottom = top + item.height
            if (top - 8 < scroll.contentY)
                scroll.contentY = Math.max(0, top - 8)
            else if (bottom + 8 > scroll.contentY + scroll.height)
                scroll.contentY = Math.min(Math.max(0, scroll.contentHeight - scroll.height), bottom + 8 - scroll.height)
        }
    }
    Column {
        id: otherColumn
        x: 20
        y: 18
        width: scroll.width - 20 - 21
        spacing: 14
        AppearancePanel {
            width: otherColumn.width
            visible: scroll.tab === "general"
            model: scroll.model
        }
        Loader {
            id: plugged
            width: otherColumn.width
            readonly property var component: scroll.model.panelComponent(scroll.tab)
            sourceComponent: component ? component : placeholder
            onLoaded: {
                if (!component)
                    return
                const properties = scroll.model.panelProperties(scroll.tab)
                for (const name in properties)
                    item[name] = properties[name]
            }
        }
        SettingsFooter {
            width: otherColumn.width
            visible: scroll.tab === "about"
            model: scroll.model
        }
    }
    Component {
        id: placeholder
        SettingsPanelPlaceholder {
            title: scroll.model.title
        }
    }
}
