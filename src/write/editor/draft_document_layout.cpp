/*
 * Lays out a long document paragraph by paragraph, only when a paragraph is drawn, hit or
 * measured, and works with estimated heights until then. Each block's height is stored in its line
 * count, so the document's own running sum of line counts gives a block's top and finds the block
 * at a given height without a walk over the text. The lowest bit of that count tells an estimate
 * from a real height. When a real height replaces an estimate, the document's size changes, and
 * that is announced later through the event queue.
 */
#include "write/editor/draft_document_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace {

// Above this many blocks a change re-estimates its blocks instead of laying them out again.
constexpr int laidOutAtOnce = 64;

}  // namespace

DraftDocumentLayout::DraftDocumentLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

double DraftDocumentLayout::margin() const
{
    return document()->documentMargin();
}

double DraftDocumentLayout::textWidth() const
{
    return m_pageWidth > 0 ? std::max(1.0, m_pageWidth - 2 * margin()) : 0;
}

// Only the first line gives up the text indent. The result stays at least 1, so margins wider than
// the page cannot produce a zero or negative width.
double DraftDocumentLayout::lineWidth(const QTextBlockFormat& format, bool first) const
{
    const double width = textWidth();
    if (width <= 0)
        return 1e9;  // no page width: lines never wrap
    return std::max(1.0, width - format.leftMargin() - format.rightMargin() - (first ? format.textIndent() : 0));
}

// The block's first line number is the sum of the counts of the blocks above it, so dividing by
// the same factor as in `height` gives pixels. It shifts whenever a block above gets its real
// height.
double DraftDocumentLayout::top(const QTextBlock& block) const
{
    return margin() + double(block.firstLineNumber()) / (2 * unitsPerPixel);
}

double DraftDocumentLayout::height(const QTextBlock& block) const
{
    return double(block.lineCount()) / (2 * unitsPerPixel);
}

// Rounded up, so a block is not stored smaller than its lines need. At 8 units per pixel, 20
// pixels are kept as 320 when laid out and 321 when estimated.
void DraftDocumentLayout::setHeight(QTextBlock block, double height, bool estimated) const
{
    // Twice the eighths of a pixel, plus one for an estimate: a laid-out block's count is even.
    block.setLineCount(2 * int(std::ceil(height * unitsPerPixel)) + (estimated ? 1 : 0));
}

bool DraftDocumentLayout::isLaidOut(const QTextBlock& block) const
{
    // An even count alone is not enough: after its layout was cleared a block still carries its
    // old count, and it must be laid out again.
    return block.isValid() && block.lineCount() > 0 && block.lineCount() % 2 == 0 && block.layout()->lineCount() > 0;
}

// Guesses the wrapped lines from the average character width: 250 characters of 8 pixels in a
// width of 500 make 4 lines. The block's separator is not counted, and an empty block still takes
// one line.
double DraftDocumentLayout::estimatedHeight(const QTextBlock& block) const
{
    const QTextBlockFormat format = block.blockFormat();
    const double width = lineWidth(format, false);
    const double length = double(block.length() - 1);
    const double lines = std::max(1.0, std::ceil(length * m_averageCharacter / width));
    return format.topMargin() + lines * format.lineHeight(m_lineSpacing, 1.0) + format.bottomMargin();
}

// Does nothing for a block already laid out. Returns whether the stored height changed, which
// callers use to decide if the document's size must be announced again.
bool DraftDocumentLayout::layOut(QTextBlock block) const
{
    if (!block.isValid() || isLaidOut(block))
        return false;
    const double before = height(block);
    QTextLayout* layout = block.layout();
    const QTextBlockFormat format = block.blockFormat();
    QTextOption option = document()->defaultTextOption();
    const Qt::LayoutDirection direction = block.textDirection();
    option.setTextDirection(direction);
    option.setAlignment(QStyle::visualAlignment(direction, format.alignment()));
    layout->setTextOption(option);
    layout->beginLayout();
    double y = format.topMargin();
    for (bool first = true;; first = false) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth(format, first));
        const double indent = first ? format.textIndent() : 0;
        // The horizontal margins go into the line's position, while y counts from the block's own
        // top; `place` later adds only the block's vertical offset.
        line.setPosition(QPointF(margin() + format.leftMargin() + indent, y));
        y += format.lineHeight(line.height(), 1.0);
    }
    layout->endLayout();
    setHeight(block, y + format.bottomMargin(), false);
    return height(block) != before;
}

QTextBlock DraftDocumentLayout::blockAt(double y) const
{
    const QTextDocument* doc = document();
    // The reverse of `top`: with a margin of 4, y = 24 becomes 320, which lies in the second block
    // if the first one holds 320 counts (0 to 319).
    const double units = (y - margin()) * 2 * unitsPerPixel;
    if (units <= 0)
        return doc->begin();
    const QTextBlock last = doc->lastBlock();
    // Points below the text belong to the last block, so a click in the empty space there still
    // finds one.
    if (units >= double(last.firstLineNumber() + last.lineCount()))
        return last;
    const QTextBlock block = doc->findBlockByLineNumber(int(units));
    return block.isValid() ? block : last;
}

QSizeF DraftDocumentLayout::documentSize() const
{
    const QTextBlock last = document()->lastBlock();
    return {std::max(0.0, m_pageWidth), top(last) + height(last) + margin()};
}

QRectF DraftDocumentLayout::frameBoundingRect(QTextFrame*) const
{
    return {QPointF(), documentSize()};
}

QRectF DraftDocumentLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (!block.isValid())
        return {};
    // Asking for the box forces the real layout, so the height returned is not an estimate. The
    // order matters: the height is read only after the block has its lines.
    if (layOut(block))
        sizeChangedLater();
    const double y = place(block);
    return {0, y, std::max(textWidth() + 2 * margin(), 0.0), height(block)};
}

double DraftDocumentLayout::place(const QTextBlock& block) const
{
    // The block's layout sits where the block does: what reads the layout alone (the accessible
    // text's character boxes) finds it there. A block asked about or drawn again is placed again,
    // after the blocks above it took their real heights.
    const double y = top(block);
    QTextLayout* layout = block.layout();
    if (layout->position() != QPointF(0, y))
        layout->setPosition(QPointF(0, y));
    return y;
}

// The signal is queued because callers are in the middle of a query or a paint, where a receiver
// that resizes or scrolls could call back in. Many changes before the event loop runs lead to one
// signal, carrying the size at that time.
void DraftDocumentLayout::sizeChangedLater() const
{
    if (m_sizeChangePending)
        return;
    m_sizeChangePending = true;
    auto* self = const_cast<DraftDocumentLayout*>(this);
    QMetaObject::invokeMethod(
        self,
        [self] {
            // Cleared before the signal goes out, so that a layout set off by a receiver can queue
            // another one.
            self->m_sizeChangePending = false;
            Q_EMIT self->documentSizeChanged(self->documentSize());
        },
        Qt::QueuedConnection);
}

int DraftDocumentLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    const QTextBlock block = blockAt(point.y());
    // This call also lays the block out and places it, so it has to come before its lines are
    // read.
    const QRectF box = blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const QPointF local = point - box.topLeft();
    const int count = layout->lineCount();
    if (count == 0)
        return accuracy == Qt::ExactHit ? -1 : block.position();
    // Picks the last line that starts at or above the point; above the first line the first is
    // used, below the last line the last.
    QTextLine line = layout->lineAt(0);
    for (int i = 0; i < count; ++i) {
        const QTextLine candidate = layout->lineAt(i);
        if (local.y() < candidate.y())
            break;
        line = candidate;
    }
    if (accuracy == Qt::ExactHit) {
        const QRectF text = line.naturalTextRect();
        if (!text.contains(local))
            return -1;
    }
    return block.position() + line.xToCursor(local.x());
}

void DraftDocumentLayout::draw(QPainter* painter, const PaintContext& context)
{
    const QSizeF size = documentSize();
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(), size);
    const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    bool changed = false;
    for (QTextBlock block = blockAt(clip.top()); block.isValid(); block = block.next()) {
        // The call stands on the left of the "or" on purpose: the other way round, one changed
        // block would keep the following ones from being laid out.
        changed = layOut(block) || changed;
        const double y = place(block);
        if (y > clip.bottom())
            break;
        QTextLayout* layout = block.layout();
        const int start = block.position();
        const int length = block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            // Made relative to the block, so `from` is negative when the selection began in an
            // earlier block: for a block at 100, a selection from 90 to 110 gives -10 and 10.
            const int from = selection.cursor.selectionStart() - start;
            const int to = selection.cursor.selectionEnd() - start;
            if (from < length && to > 0 && to > from) {
                selections.append({from, to - from, selection.format});
            } else if (!selection.cursor.hasSelection() && selection.format.hasProperty(QTextFormat::FullWidthSelection) &&
                       block.contains(selection.cursor.position())) {
                // A full-width selection needs no selected text: the line of its position.
                const QTextLine line = layout->lineForTextPosition(selection.cursor.position() - start);
                QTextLayout::FormatRange range{line.textStart(), line.textLength(), selection.format};
                // On the block's last line the range takes in the separator too: in a block of
                // length 21, a line from 12 to 20 grows from 8 to 9 units.
                if (range.start + range.length == length - 1)
                    ++range.length;
                selections.append(range);
            }
        }
        // No offset is passed, because `place` already gave the layout its position; adding one
        // would shift the text twice.
        layout->draw(painter, QPointF(), selections, clip);
        // A negative position below -1 is a caret within the input method's text being composed.
        const int caret = context.cursorPosition;
        // The composed text's caret is stored as minus its offset minus 2: with that text starting
        // at 10, a caret of -5 is drawn at 13. The value -1 draws none.
        if ((caret >= start && caret < start + length) || (caret < -1 && !layout->preeditAreaText().isEmpty()))
            layout->drawCursor(painter, QPointF(), caret < -1 ? layout->preeditAreaPosition() - (caret + 2) : caret - start,
                               cursorWidth);
    }
    painter->restore();
    if (changed)
        sizeChangedLater();
}

// The number of removed characters is not needed, since removed blocks take their counts out of
// the document's sum with them. The page width and font measures are read first because the
// estimates below depend on them.
void DraftDocumentLayout::documentChanged(int from, int, int charsAdded)
{
    QTextDocument* doc = document();
    m_pageWidth = doc->pageSize().width();
    const QFontMetricsF metrics(doc->defaultFont());
    m_lineSpacing = metrics.lineSpacing();
    m_averageCharacter = metrics.averageCharWidth();
    QTextBlock block = doc->findBlock(from);
    // Cut to the last valid position, as a change that reaches the document's end could otherwise
    // point past it and find no block.
    const QTextBlock last = doc->findBlock(std::min(from + charsAdded, doc->characterCount() - 1));
    if (!block.isValid())
        return;
    // A few blocks that were laid out (the edited paragraph, a restyled one) are laid out again at
    // once; many (a load, a new width) are estimated again, keeping the height they had when they
    // had one.
    const bool few = last.isValid() && last.blockNumber() - block.blockNumber() < laidOutAtOnce;
    for (;; block = block.next()) {
        // Judged by the count alone, whether or not the layout still holds lines, so a height once
        // measured can be kept.
        const bool wasLaidOut = block.lineCount() > 0 && block.lineCount() % 2 == 0;
        if (wasLaidOut) {
            block.layout()->clearLayout();
            if (few)
                layOut(block);
            else
                setHeight(block, height(block), true);
        } else {
            setHeight(block, estimatedHeight(block), true);
        }
        if (block == last || !block.next().isValid())
            break;
    }
    Q_EMIT documentSizeChanged(documentSize());
    Q_EMIT update();
}
