import QtQuick

// A popup's frame with the mascot: the mascot at the top left, the title beside it (at least as
// tall as the mascot, centred vertically, wrapping within the width left), the content right
// below, with no spacing.
//
//   MascotPopupFrame { mark: AnimatedMark { size: 28 }; gap: 8; title: Text { … }; content: … }
Item {
    id: frame

    property Item mark
    property real gap: 8
    property Item title
    property Item content

    readonly property real markWidth: mark ? mark.width : 0
    readonly property real markHeight: mark ? mark.height : 0

    implicitWidth: Math.max(markWidth + gap + (title ? title.implicitWidth : 0), content ? content.implicitWidth : 0)
    implicitHeight: titleSlot.height + contentSlot.height

    Item {
        id: markSlot
        width: frame.markWidth
        height: frame.markHeight
        children: frame.mark ? [frame.mark] : []
    }

    Item {
        id: titleSlot
        objectName: "mascotPopupTitleSlot"
        x: frame.markWidth + frame.gap
        width: Math.max(0, frame.width - x)
        height: Math.max(frame.markHeight, frame.title ? frame.title.implicitHeight : 0)
        children: frame.title ? [frame.title] : []
    }

    Item {
        id: contentSlot
        objectName: "mascotPopupContentSlot"
        y: titleSlot.height
        width: frame.width
        height: frame.content ? frame.content.implicitHeight : 0
        children: frame.content ? [frame.content] : []
    }

    // The title keeps its ideal height and takes the width beside the mascot.
    Binding { target: frame.title; property: "width"; value: titleSlot.width; when: frame.title !== null }
    Binding { target: frame.title; property: "height"; value: frame.title ? frame.title.implicitHeight : 0; when: frame.title !== null }
    Binding { target: frame.title; property: "y"; value: frame.title ? (titleSlot.height - frame.title.implicitHeight) / 2 : 0; when: frame.title !== null }
    Binding { target: frame.content; property: "width"; value: contentSlot.width; when: frame.content !== null }
}
