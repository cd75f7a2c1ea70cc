#pragma once
// The text of one element over AT-SPI's Text and EditableText interfaces: read whole for each
// call, so that offsets convert against what the app holds now (UTF-16 units here, the app's own
// on the bus; see TextOffsets), then read in parts, selected or written.

#include "platform/accessibility.h"
#include "platform/linux/atspi_objects.h"
#include "platform/linux/text_offsets.h"

#include <QRectF>
#include <QString>

#include <optional>

#include <atspi/atspi.h>

class AtSpiTextElement {
public:
    // Reads the element's whole text; attributeUnsupported when it has no Text interface.
    static AXResult<AtSpiTextElement> read(AtspiAccessible* object);

    const QString& text() const { return m_offsets.text; }
    const TextOffsets& offsets() const { return m_offsets; }

    // The selection; an empty range at the caret when nothing is selected. A selection the app
    // reports outside its text is cannotComplete.
    AXResult<AXRange> selection() const;
    // Selects the range, or puts the caret at its start when it is empty; confirmed by reading the
    // selection back: one that did not hold is cannotComplete, one that held is success, whatever
    // the app answered (GTK 4's text views never answer one they made: it is not waited for).
    AXError select(AXRange range) const;
    // Replaces the range with the text as one operation (delete, then insert, caret after it);
    // when the insert is refused the deleted text is put back. The element must be editable.
    // Confirmed by reading the text back: a write the app ignored, or one that changed other text,
    // is cannotComplete; other text changed is put back as it was where the app lets it. The caret
    // moves only once the write reads back: a failed one leaves the selection as it was.
    AXError replace(AXRange range, const QString& replacement) const;

    // On screen, of the app's offsets [start, end): in window coordinates moved by the window's
    // origin where the app refuses screen ones, from its characters where it has no range bounds.
    // Rectangles without height are the app's fault: cannotComplete, so that nothing is placed on them.
    // `appScale` is how many of the screen's pixels the app counts as one (see
    // LinuxAccessibility::inScreenPixels): Gecko drawn larger gives its text's rectangles in the
    // screen's pixels already, unlike its elements', and they are brought to its own units.
    AXResult<QRectF> boundsOf(int start, int end, const atspi_objects::WindowOrigin& origin, int appScale = 1) const;
    // The range's text with the attributes of the run that holds the app's offset `start`.
    AXAttributedString attributedString(AXRange range, int start) const;

private:
    // A selection the app answers as [0, 0): ours when the last one set here ends at the caret.
    AXResult<AXRange> unreportedSelection(qint64 caret) const;
    AXError requestSelection(AXRange range) const;
    AXError requestReplacement(AXRange range, const QString& replacement) const;
    // Whether the text reads as it was again.
    bool undoChangeTo(const QString& changed) const;

    AtSpiTextElement(AtspiAccessible* object, TextOffsets offsets) : m_object(object), m_offsets(std::move(offsets)) {}

    AtspiAccessible* m_object;
    TextOffsets m_offsets;
};

// A range's box against the box of its last character. Where the box reaches past that character
// (as Qt's takes in the character at the range's end too): the box cut back to it on one line,
// none for a box of more lines (the range is to be measured by its characters); otherwise the
// box as it is.
std::optional<QRectF> rangeBoxWithinCharacters(const QRectF& range, const QRectF& last);
