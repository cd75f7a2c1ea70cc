import QtQuick

// Underlines link-like text while the pointer is over it:
//   Text { font.underline: underline.underlined; HoverUnderline { id: underline } }
HoverHandler {
    readonly property bool underlined: hovered && parent !== null && parent.enabled
}
