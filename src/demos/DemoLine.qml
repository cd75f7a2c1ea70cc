import QtQuick
import Parlavent

// One line of typed text at its natural width, in the font the scripts measure with.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    font: Typography.font(13)
    color: Colors.textPrimary
}
