import QtQuick
import QtQuick.Controls.Basic
import Parlavent

// A control's tooltip, shown after the pointer rests on it.
ToolTip {
    delay: 600
    visible: true
    font: Typography.font(11)
}
