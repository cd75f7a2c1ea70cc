import QtQuick
import QtQuick.Controls

// What HoverToolTip loads: the platform-styled tooltip over its parent, after 0.7 s.
Item {
    property string text
    ToolTip.text: text
    ToolTip.visible: true
    ToolTip.delay: 700
}
