#include "write/editor/draft_text_view.h"

#include "ui/current_appearance.h"
#include "ui/palette.h"
#include "ui/symbol_image_provider.h"
#include "write/draft_images.h"
#include "write/editor/draft_image_attachment.h"
#include "write/editor/draft_document_layout.h"
#include "write/editor/draft_image_object.h"
#include "write/editor/draft_style.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace {

constexpr QChar imageCharacter = QChar(0xFFFC);
constexpr QChar paragraphSeparator = QChar(0x2029);

// How a marked character shows: its own glyph made transparent, with the advance of what it
// stands for (nothing, an em space, a figure space or a bullet). The view draws boxes, bullets
// and quote bars on that room.
// `shown`: characters of the paragraph that keep their glyphs (the link target being typed).
void applyMarkerLooks(QStringView text, std::vector<QTextCharFormat>& formats, Markdown::Range shown)
{
    using Style = Markdown::Span::Style;
    for (size_t i = 0; i < formats.size(); ++i) {
        QTextCharFormat& format = formats[i];
        const auto mark = DraftStyle::markOf(format);
        if (!mark || (qsizetype(i) >= shown.location && qsizetype(i) < shown.end()))
            continue;
        const QFontMetricsF metrics(format.font());
        const double own = metrics.horizontalAdvance(text[qsizetype(i)]);
        double wanted = 0;
        switch (mark->kind) {
        case Style::box: wanted = metrics.horizontalAdvance(QChar(0x2003)); break;
        case Style::quoteMark: wanted = metrics.horizontalAdvance(QChar(0x2007)); break;
        case Style::bullet: wanted = metrics.horizontalAdvance(QChar(0x2022)); break;
        default: break;
        }
        format.setForeground(Qt::transparent);
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(wanted - own);
    }
}

}  // namespace

// Styles paragraphs as they come into view, so that opening a long draft styles a screenful
// rather than every paragraph. A paragraph's formats go on its block's layout (no edit of the
// document), and a block records the generation it was styled in: a new scheme or mode makes every
// block stale at once, and each is styled again when it shows or its styling is asked for.
class DraftHighlighter final {
public:
    explicit DraftHighlighter(QTextDocument* document) : m_document(document) {}

    bool markdown = false;
    ColorScheme scheme = ColorScheme::light;
    // Document characters shown although marked.
    std::optional<Markdown::Range> shown;

    // Every block is stale from now on.
    void invalidateAll() { ++m_generation; }
    void invalidate(QTextBlock block) { block.setUserState(-1); }
    bool isStyled(const QTextBlock& block) const { return block.userState() == m_generation; }
    void ensureStyled(const QTextBlock& block)
    {
        if (block.isValid() && !isStyled(block))
            style(block);
    }
    // True while styling tells the document that a block's look changed (no text changed).
    bool isStyling() const { return m_styling; }

    void style(QTextBlock block)
    {
        const QString text = block.text();
        std::vector<QTextCharFormat> formats = DraftStyle::characterFormats(text, markdown, scheme);
        const qsizetype start = block.position();
        applyMarkerLooks(text, formats, shown ? Markdown::Range{shown->location - start, shown->length} : Markdown::Range{});
        QTextLayout* layout = block.layout();
        // An input method's text being composed sits in the layout, not in the text: its own
        // formats stay, and runs after it move past it.
        const int preeditStart = layout->preeditAreaPosition();
        const int preeditLength = int(layout->preeditAreaText().size());
        QList<QTextLayout::FormatRange> ranges;
        if (preeditLength > 0) {
            for (const QTextLayout::FormatRange& range : layout->formats())
                if (range.start >= preeditStart && range.start + range.length <= preeditStart + preeditLength)
                    ranges.append(range);
        }
        for (QTextLayout::FormatRange range : DraftStyle::runsOf(formats)) {
            if (preeditLength > 0) {
                if (range.start >= preeditStart)
                    range.start += preeditLength;
                else if (range.start + range.length >= preeditStart)
                    range.length += preeditLength;
            }
            ranges.append(range);
        }
        block.setUserState(m_generation);
        if (ranges == layout->formats())
            return;
        layout->setFormats(ranges);
        const QScopedValueRollback styling(m_styling, true);
        m_document->markContentsDirty(block.position(), block.length());
    }

private:
    QTextDocument* m_document;
    int m_generation = 0;
    bool m_styling = false;
};

DraftTextView::DraftTextView(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setUndoRedoEnabled(true);
    m_layout = new DraftDocumentLayout(document());
    document()->setDocumentLayout(m_layout);
    document()->documentLayout()->registerHandler(DraftImageAttachment::objectType, new DraftImageObject(this));
    m_highlighter = std::make_unique<DraftHighlighter>(document());
    // The draft follows the app's appearance, as every view does.
    m_scheme = CurrentAppearance::instance().colorScheme();
    m_highlighter->scheme = m_scheme;
    followSchemeInPalette();
    connect(&CurrentAppearance::instance(), &CurrentAppearance::colorSchemeChanged, this, &DraftTextView::setColorScheme);
    connect(this, &QTextEdit::cursorPositionChanged, this, &DraftTextView::selectionMoved);
    connect(this, &QTextEdit::selectionChanged, this, &DraftTextView::selectionMoved);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        if (m_highlighter->isStyling())
            return;
        if (!m_settlingLooks && !m_loading)
            restyleChanged(position, added);
        // The looks' own block formats leave nothing to settle: counted, they would make the next
        // key settle again every paragraph a load settled.
        if (!m_settlingLooks) {
            m_dirtyFrom = m_dirtyFrom < 0 ? position : std::min<qsizetype>(m_dirtyFrom, position);
            m_dirtyTo = std::max<qsizetype>(m_dirtyTo, position + added);
        }
        if (!m_quietEdit)
            ++m_editSerial;
        if (!m_settlingLooks && !m_loading)
            followTextChange(position, removed, added);
        followLinkTarget(position, removed, added);
    });
}

DraftTextView::~DraftTextView()
{
    Q_EMIT goingAway();
}

void DraftTextView::setMarkdown(bool markdown)
{
    if (markdown == m_isMarkdown)
        return;
    m_isMarkdown = markdown;
    m_highlighter->markdown = markdown;
    restyleAll();
    m_dirtyFrom = 0;
    m_dirtyTo = textLength();
    settleParagraphLooks(true);
}

void DraftTextView::setColorScheme(ColorScheme scheme)
{
    m_scheme = scheme;
    m_highlighter->scheme = scheme;
    restyleAll();
    followSchemeInPalette();
}

void DraftTextView::restyleAll()
{
    m_highlighter->invalidateAll();
    // The opening stretch is styled now, whether or not the view has been laid out yet; the rest
    // as it comes into view.
    for (QTextBlock block = document()->begin(); block.isValid() && block.position() < styledAhead; block = block.next())
        m_highlighter->style(block);
    styleInView();
}

void DraftTextView::restyleChanged(qsizetype position, qsizetype added)
{
    // What an edit touched is styled at once (the caret's paragraph, a paste); of a change longer
    // than the opening stretch, what shows.
    const qsizetype end = std::min(position + added, textLength());
    QTextBlock block = document()->findBlock(int(position));
    for (; block.isValid() && block.position() <= end && block.position() < position + styledAhead; block = block.next())
        m_highlighter->style(block);
    if (block.isValid() && block.position() <= end) {
        m_highlighter->invalidate(document()->findBlock(int(end)));
        viewport()->update();
    }
}

void DraftTextView::styleInView()
{
    const QRectF shown = visibleArea();
    if (shown.isEmpty())
        return;
    // Styled before it is laid out, so that it is laid out once, with its styling.
    for (QTextBlock block = m_layout->blockAt(shown.top()); block.isValid(); block = block.next()) {
        m_highlighter->ensureStyled(block);
        if (m_layout->blockBoundingRect(block).bottom() >= shown.bottom())
            break;
    }
}

QRectF DraftTextView::visibleArea() const
{
    return QRectF(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()), QSizeF(viewport()->size()));
}

// The page, the caret's ink and the placeholder in the scheme's colours (the styled runs carry
// their own).
void DraftTextView::followSchemeInPalette()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, paletteColor(PaletteToken::windowBackground).resolve(m_scheme));
    colours.setColor(QPalette::Text, paletteColor(PaletteToken::textPrimary).resolve(m_scheme));
    colours.setColor(QPalette::PlaceholderText, paletteColor(PaletteToken::textMuted).resolve(m_scheme));
    setPalette(colours);
}

void DraftTextView::setIssueMarks(std::vector<DraftIssueMark> marks)
{
    if (marks == m_issueMarks)
        return;
    m_issueMarks = std::move(marks);
    viewport()->update();
}

QString DraftTextView::text() const
{
    if (m_tellsEdits)
        return documentText();
    if (!m_textValid) {
        m_text = documentText();
        m_imageCount = m_text.count(imageCharacter);
        m_imageCountValid = true;
        m_textValid = true;
    }
    return m_text;
}

QString DraftTextView::documentText() const
{
    QString text = document()->toRawText();
    text.replace(paragraphSeparator, u'\n');
    return text;
}

QString DraftTextView::textIn(Markdown::Range range) const
{
    const qsizetype length = textLength();
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, length);
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, length);
    if (end == start)
        return {};
    QTextCursor cursor(document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    text.replace(paragraphSeparator, u'\n');
    return text;
}

qsizetype DraftTextView::lineStartAt(qsizetype position) const
{
    const QTextBlock block = document()->findBlock(int(std::clamp<qsizetype>(position, 0, textLength())));
    return block.isValid() ? block.position() : 0;
}

bool DraftTextView::holdsImages() const
{
    if (!m_tellsEdits)
        text();
    else if (!m_imageCountValid) {
        m_imageCount = documentText().count(imageCharacter);
        m_imageCountValid = true;
    }
    return m_imageCount > 0;
}

void DraftTextView::tellEdits(bool on)
{
    m_edits.clear();
    m_editsValid = true;
    if (on && !m_tellsEdits) {
        if (m_textValid)
            m_imageCount = m_text.count(imageCharacter);
        m_imageCountValid = m_textValid;
        m_takenLength = m_toldLength = textLength();
    }
    // Either way the copy goes: the host reads the document now, or the view reads it afresh.
    m_text = QString();
    m_textValid = false;
    m_tellsEdits = on;
}

std::vector<DraftTextView::Edit> DraftTextView::takeChanges()
{
    std::vector<Edit> edits = std::exchange(m_edits, {});
    if (!std::exchange(m_editsValid, true)) {
        // A change the view could not place: the whole text, as one edit.
        edits = {Edit{{0, m_takenLength}, documentText()}};
        m_imageCount = edits.front().replacement.count(imageCharacter);
        m_imageCountValid = true;
    }
    m_takenLength = m_toldLength = textLength();
    return edits;
}

void DraftTextView::tell(Edit edit)
{
    if (m_edits.empty()) {
        m_edits.push_back(std::move(edit));
        return;
    }
    // A second change before the host took the first: told together, as the one stretch that
    // spans both (the first's range is of the text before it, the second's of the text after).
    Edit& told = m_edits.front();
    const qsizetype start = told.range.location;
    const qsizetype oldEnd = told.range.end();
    const qsizetype newEnd = start + told.replacement.size();
    const qsizetype position = edit.range.location;
    const qsizetype removedEnd = edit.range.end();
    const qsizetype spanStart = std::min(start, position);
    const qsizetype spanOldEnd = oldEnd + std::max<qsizetype>(0, removedEnd - newEnd);
    const qsizetype spanNewEnd = std::max(newEnd, removedEnd) + edit.replacement.size() - edit.range.length;
    told = Edit{{spanStart, spanOldEnd - spanStart}, textIn({spanStart, spanNewEnd - spanStart})};
}

void DraftTextView::followTextChange(qsizetype position, qsizetype removed, qsizetype added)
{
    if (m_formatOnly)
        return;
    // The copy follows each change in place, so that a keystroke does not read the whole document
    // out again; the host that reads the document hears of it as an edit. A change that cannot be
    // placed (a whole reload) makes the copy go, or the host take the whole text.
    if (!m_tellsEdits && !m_textValid)
        return;
    if (m_tellsEdits && !m_editsValid)
        return;
    const qsizetype before = m_tellsEdits ? m_toldLength : m_text.size();
    const qsizetype length = textLength();
    if (position < 0 || removed < 0 || added < 0 || position + removed > before || position + added > length ||
        before - removed + added != length) {
        m_edits.clear();
        (m_tellsEdits ? m_editsValid : m_textValid) = false;
        return;
    }
    QString inserted = textIn({position, added});
    if (!m_tellsEdits) {
        m_imageCount += inserted.count(imageCharacter) - QStringView(m_text).mid(position, removed).count(imageCharacter);
        m_text.replace(position, removed, inserted);
        return;
    }
    m_toldLength = length;
    // The document tells an edit block as one change, the paragraphs' looks included: what
    // changeText replaced is known, and only its units that differ are told.
    const std::optional<Replacing> replacing = std::exchange(m_replacing, std::nullopt);
    const bool known = replacing && position <= replacing->range.location && replacing->range.end() <= position + removed &&
                       replacing->range.location + replacing->inserted <= position + added &&
                       removed - added == replacing->range.length - replacing->inserted;
    if (!known) {
        // What went is not known: its images are counted again when asked.
        if (removed > 0 && m_imageCount > 0)
            m_imageCountValid = false;
        else
            m_imageCount += inserted.count(imageCharacter);
        tell({{position, removed}, std::move(inserted)});
        return;
    }
    const QStringView old = replacing->replaced;
    const QStringView now = QStringView(inserted).mid(replacing->range.location - position, replacing->inserted);
    const qsizetype most = std::min(old.size(), now.size());
    qsizetype head = 0;
    while (head < most && old[head] == now[head])
        ++head;
    qsizetype tail = 0;
    while (tail < most - head && old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const QStringView went = old.mid(head, old.size() - head - tail);
    const QStringView came = now.mid(head, now.size() - head - tail);
    m_imageCount += came.count(imageCharacter) - went.count(imageCharacter);
    if (!went.isEmpty() || !came.isEmpty())
        tell({{replacing->range.location + head, went.size()}, came.toString()});
}

qsizetype DraftTextView::textLength() const
{
    return document()->characterCount() - 1;
}

QChar DraftTextView::characterAt(qsizetype position) const
{
    const QChar c = document()->characterAt(int(position));
    return c == paragraphSeparator ? QChar(u'\n') : c;
}

Markdown::Range DraftTextView::selectedRange() const
{
    const QTextCursor cursor = textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void DraftTextView::setSelectedRange(Markdown::Range range)
{
    QTextCursor cursor(document());
    cursor.setPosition(int(std::min(range.location, textLength())));
    cursor.setPosition(int(std::min(range.end(), textLength())), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString DraftTextView::documentForm(QString text)
{
    // The document breaks its blocks at each of these, and at a CR LF pair once.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QChar c : {QChar(u'\r'), paragraphSeparator, QChar(0xFDD0), QChar(0xFDD1)})
        text.replace(c, u'\n');
    // No draft holds U+0000 (some programs end what they put on the clipboard with one).
    text.remove(QChar(0));
    return text;
}

void DraftTextView::setText(const QString& source, const std::vector<std::optional<DraftImage>>& images)
{
    // Loading is no edit: nothing of it can be undone, and the history before it is gone (undoing
    // local edits over a newer copy would corrupt it).
    document()->setUndoRedoEnabled(false);
    const QString text = documentForm(source);
    tellEdits(false);
    m_loading = true;
    setPlainText(text);
    size_t index = 0;
    for (qsizetype i = text.indexOf(imageCharacter); i >= 0; i = text.indexOf(imageCharacter, i + 1), ++index) {
        QTextCursor image(document());
        image.setPosition(int(i));
        image.setPosition(int(i + 1), QTextCursor::KeepAnchor);
        const DraftImageAttachment attachment{index < images.size() ? images[index] : std::nullopt, draftID};
        image.setCharFormat(attachment.format());
    }
    m_loading = false;
    // The source is the text the document now holds: kept as it came (shared with the caller's
    // copy, not read out of the document again), unless the document made it something else.
    m_text = text;
    m_imageCount = text.count(imageCharacter);
    m_imageCountValid = true;
    m_textValid = text.size() == textLength();
    m_dirtyFrom = 0;
    m_dirtyTo = textLength();
    settleParagraphLooks(false);
    restyleAll();
    document()->setUndoRedoEnabled(true);
}

bool DraftTextView::changeText(Markdown::Range range, const QString& text, const std::vector<std::optional<DraftImage>>* entries,
                               bool ownStep)
{
    if (range.location < 0 || range.end() > textLength())
        return false;
    const QString replacement = documentForm(text);
    if (shouldChange && !shouldChange(range, replacement))
        return false;
    // A plain insertion stays one undo command, so that typing merges into one undo step as it
    // does in any text field; a replacement or an insertion with images is one group. The cursor
    // is at the edit before the group opens: undo puts the caret back where the group began.
    const bool grouped = ownStep || range.length > 0 || replacement.contains(imageCharacter);
    const QScopedValueRollback changing(m_changing, true);
    // What the change replaces, for telling the host only what really changes.
    const QScopedValueRollback replacing(
        m_replacing, m_tellsEdits ? std::optional(Replacing{range, textIn(range), replacement.size()}) : std::nullopt);
    QTextCursor cursor(document());
    cursor.setPosition(int(range.location));
    if (grouped)
        cursor.beginEditBlock();
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    // Inserted text never takes the format of an image before it.
    cursor.insertText(replacement, QTextCharFormat());
    size_t index = 0;
    for (qsizetype i = replacement.indexOf(imageCharacter); i >= 0; i = replacement.indexOf(imageCharacter, i + 1), ++index) {
        // An image character without an entry draws as an unavailable image.
        DraftImageAttachment attachment;
        if (entries && index < entries->size()) {
            attachment.entry = (*entries)[index];
            attachment.draftID = draftID;
        }
        QTextCursor image(document());
        image.setPosition(int(range.location + i));
        image.setPosition(int(range.location + i + 1), QTextCursor::KeepAnchor);
        image.setCharFormat(attachment.format());
    }
    settleParagraphLooks(!grouped);
    if (grouped)
        cursor.endEditBlock();
    return true;
}

void DraftTextView::settleParagraphLooks(bool joinPreviousEdit)
{
    if (m_dirtyFrom < 0)
        return;
    QTextBlock block = document()->findBlock(int(m_dirtyFrom));
    const QTextBlock last = document()->findBlock(int(std::min(m_dirtyTo, textLength())));
    m_dirtyFrom = m_dirtyTo = -1;
    // A block's format is no change of its text or of its characters' styling.
    const QScopedValueRollback settling(m_settlingLooks, true);
    bool joined = false;
    QTextCursor cursor(document());
    // Within an edit block a cursor's moves do not lay out the line they land on, and the layout
    // follows the changes once at the end.
    if (!joinPreviousEdit)
        cursor.beginEditBlock();
    cursor.setPosition(block.position());
    for (; block.isValid(); block = block.next()) {
        const DraftStyle::ParagraphLook look = DraftStyle::paragraphLook(block.text(), m_isMarkdown);
        QTextBlockFormat format = block.blockFormat();
        QTextBlockFormat wanted = format;
        if (look.lineHeight)
            wanted.setLineHeight(*look.lineHeight, QTextBlockFormat::FixedHeight);
        else
            wanted.setLineHeight(0, QTextBlockFormat::SingleHeight);
        wanted.setLeftMargin(look.headIndent);
        wanted.setTextIndent(-look.headIndent);
        if (wanted != format) {
            if (joinPreviousEdit && !joined) {
                cursor.joinPreviousEditBlock();
                joined = true;
            }
            cursor.setPosition(block.position());
            cursor.setBlockFormat(wanted);
        }
        if (block == last)
            break;
    }
    if (joined || !joinPreviousEdit)
        cursor.endEditBlock();
}

std::optional<Markdown::Span::Style> DraftTextView::markAt(qsizetype position) const
{
    if (position < 0 || position >= textLength())
        return std::nullopt;
    const QTextBlock block = document()->findBlock(int(position));
    m_highlighter->ensureStyled(block);
    const int offset = int(position - block.position());
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length)
            return DraftStyle::markOf(range.format);
    }
    return std::nullopt;
}

void DraftTextView::holdLinkTarget(Markdown::Range target)
{
    m_linkTarget = target;
    showLinkTarget();
}

void DraftTextView::showLinkTarget()
{
    if (m_highlighter->shown == m_linkTarget)
        return;
    const std::optional<Markdown::Range> was = std::exchange(m_highlighter->shown, m_linkTarget);
    for (const std::optional<Markdown::Range>& range : {was, m_linkTarget})
        if (range)
            m_highlighter->style(document()->findBlock(int(range->location)));
}

void DraftTextView::followLinkTarget(qsizetype position, qsizetype removed, qsizetype added)
{
    if (!m_linkTarget)
        return;
    Markdown::Range& target = *m_linkTarget;
    if (position >= target.location && position + removed <= target.end())
        target.length += added - removed;  // typed or pasted into it
    else if (position + removed <= target.location)
        target.location += added - removed;
    else if (position < target.end() && removed != added)
        m_linkTarget.reset();  // a change across its edge; restyling reports its paragraph as changed
    showLinkTarget();
}

void DraftTextView::selectionMoved()
{
    if (m_adjustingSelection || m_changing)
        return;
    const Markdown::Range selection = selectedRange();
    const qsizetype p = selection.location;
    // The link target being typed stays reachable, its marks notwithstanding; once the caret
    // leaves it, it is a mark like any other.
    const bool inLinkTarget =
        m_linkTarget && selection.location >= m_linkTarget->location && selection.end() <= m_linkTarget->end();
    if (m_linkTarget && !inLinkTarget) {
        m_linkTarget.reset();
        showLinkTarget();
    }
    if (!inLinkTarget && selection.length == 0 && p > 0 && p < textLength() && markAt(p - 1) && markAt(p)) {
        qsizetype start = p - 1;
        while (start > 0 && markAt(start - 1))
            --start;
        qsizetype end = p;
        while (end < textLength() && markAt(end))
            ++end;
        m_adjustingSelection = true;
        setSelectedRange({p < m_lastCaret ? start : end, 0});
        m_adjustingSelection = false;
    }
    m_lastCaret = selectedRange().location;
    // A selected image draws its own ring: the selection highlight would paint over it.
    const Markdown::Range now = selectedRange();
    const bool oneImage = now.length == 1 && characterAt(now.location) == imageCharacter;
    QPalette colours = palette();
    if (oneImage && colours.color(QPalette::Highlight) != Qt::transparent) {
        if (!m_textSelection)
            m_textSelection = colours;
        colours.setColor(QPalette::Highlight, Qt::transparent);
        setPalette(colours);
    } else if (!oneImage && m_textSelection && colours.color(QPalette::Highlight) == Qt::transparent) {
        colours.setColor(QPalette::Highlight, m_textSelection->color(QPalette::Highlight));
        setPalette(colours);
    }
}

void DraftTextView::keepImageLine(qsizetype location, qsizetype, const QString& typed)
{
    if (location > 0 && characterAt(location - 1) == imageCharacter && !typed.startsWith(u'\n')) {
        if (changeText({location, 0}, QStringLiteral("\n")))
            setSelectedRange({location + 1, 0});
        return;
    }
    if (location < textLength() && characterAt(location) == imageCharacter) {
        if (location > 0 && characterAt(location - 1) != u'\n')
            return;
        if (!typed.endsWith(u'\n') && changeText({location, 0}, QStringLiteral("\n")))
            setSelectedRange({location, 0});
    }
}

void DraftTextView::insertText(const QString& typed, std::optional<Markdown::Range> replacement)
{
    Markdown::Range target = replacement.value_or(selectedRange());
    const bool composing = textCursor().block().layout()->preeditAreaText().size() > 0;
    if (m_isMarkdown && target.length == 0 && !composing && !typed.contains(u'\n')) {
        // The line around the caret, read from its paragraph alone.
        const QTextBlock block = document()->findBlock(int(target.location));
        const QString paragraph = block.text();
        const Markdown::LineBounds line = Markdown::lineBounds(paragraph, target.location - block.position());
        const auto mark = Markdown::lineMark(QStringView(paragraph).mid(line.start, line.contentEnd - line.start));
        const qsizetype lineStart = block.position() + line.start;
        if (mark && mark->kind.kind != Markdown::LineMark::Kind::numbered && target.location < lineStart + mark->length) {
            target = {lineStart + mark->length, 0};
            if (changeText(target, typed))
                setSelectedRange({target.location + typed.size(), 0});
            return;
        }
    }
    if (target.length == 0 && !composing) {
        const qsizetype before = textLength();
        keepImageLine(target.location, 0, typed);
        if (textLength() != before)
            target = selectedRange();
    }
    if (changeText(target, typed))
        setSelectedRange({target.location + typed.size(), 0});
}

bool DraftTextView::deleteImageLine(qsizetype location, qsizetype length)
{
    if (length != 1 || characterAt(location) != imageCharacter)
        return false;
    if (document()->findBlock(int(location)).position() != location)
        return false;
    // The paragraph runs to and with its line break: the image is followed unless it ends the text.
    const qsizetype next = location + 1;
    const bool followed = next < textLength();
    if (followed && characterAt(next) != u'\n')
        return false;
    const qsizetype start = (!followed && location > 0) ? location - 1 : location;
    const qsizetype count = (followed || location > 0) ? 2 : 1;
    if (changeText({start, count}, QString()))
        setSelectedRange({start, 0});
    return true;
}

std::optional<Markdown::Range> DraftTextView::markRunEndingAt(qsizetype p) const
{
    if (p <= 0 || p > textLength() || !markAt(p - 1))
        return std::nullopt;
    qsizetype start = p - 1;
    while (start > 0 && markAt(start - 1))
        --start;
    return Markdown::Range{start, p - start};
}

std::optional<Markdown::Range> DraftTextView::markRunStartingAt(qsizetype p) const
{
    if (p >= textLength() || !markAt(p))
        return std::nullopt;
    qsizetype end = p;
    while (end < textLength() && markAt(end))
        ++end;
    return Markdown::Range{p, end - p};
}

void DraftTextView::deleteBackward()
{
    const auto [b, l] = selectedRange();
    if (l > 0) {
        if (!deleteImageLine(b, l) && changeText({b, l}, QString()))
            setSelectedRange({b, 0});
        return;
    }
    if (b >= 2 && characterAt(b - 1) == u'\n' && characterAt(b - 2) == imageCharacter) {
        setSelectedRange({b - 2, 1});
        return;
    }
    if (b >= 1 && characterAt(b - 1) == imageCharacter && deleteImageLine(b - 1, 1))
        return;
    if (b > 0) {
        if (const auto run = markRunEndingAt(b)) {
            if (changeText(*run, QString()))
                setSelectedRange({run->location, 0});
            return;
        }
        // One whole character back, as the platform deletes.
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::PreviousCharacter);
        const qsizetype start = cursor.position();
        if (changeText({start, b - start}, QString()))
            setSelectedRange({start, 0});
    }
}

void DraftTextView::deleteForward()
{
    const auto [b, l] = selectedRange();
    if (l == 0 && b + 1 < textLength() && characterAt(b) == u'\n' && characterAt(b + 1) == imageCharacter) {
        setSelectedRange({b + 1, 1});
        return;
    }
    if (l == 0) {
        if (const auto run = markRunStartingAt(b)) {
            if (changeText(*run, QString()))
                setSelectedRange({run->location, 0});
            return;
        }
    }
    if (l > 0) {
        if (deleteImageLine(b, l))
            return;
        if (changeText({b, l}, QString()))
            setSelectedRange({b, 0});
        return;
    }
    if (b < textLength()) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::NextCharacter);
        if (changeText({b, cursor.position() - b}, QString()))
            setSelectedRange({b, 0});
    }
}

std::optional<Markdown::Command> DraftTextView::commandForKey(const QKeyEvent& event)
{
    using Markdown::Command;
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // X11 key codes of the digit row, so that any layout works; a synthetic event has none and
    // falls back to the key.
    const auto digit = [&]() -> int {
        const quint32 code = event.nativeScanCode();
        if (code >= 10 && code <= 18)
            return int(code) - 9;
        if (code == 0 && event.key() >= Qt::Key_1 && event.key() <= Qt::Key_9)
            return event.key() - Qt::Key_0;
        return 0;
    };
    if (modifiers == Qt::ControlModifier) {
        switch (event.key()) {
        case Qt::Key_B: return Command{Command::bold};
        case Qt::Key_I: return Command{Command::italic};
        case Qt::Key_K: return Command{Command::link};
        default: return std::nullopt;
        }
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (event.key() == Qt::Key_X)
            return Command{Command::strikethrough};
        switch (digit()) {
        case 7: return Command{Command::numberedList};
        case 8: return Command{Command::bulletList};
        case 9: return Command{Command::checklist};
        default: return std::nullopt;
        }
    }
    if (modifiers == (Qt::ControlModifier | Qt::AltModifier)) {
        const int level = digit();
        if (level >= 1 && level <= 3)
            return Command::headingLevel(level);
    }
    return std::nullopt;
}

namespace {

bool isStandardKey(const QKeyEvent& event)
{
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
        if (event.matches(QKeySequence::StandardKey(key)))
            return true;
    }
    return false;
}

}  // namespace

void DraftTextView::keyPressEvent(QKeyEvent* event)
{
    if (m_isMarkdown && hasFocus()) {
        if (const auto command = commandForKey(*event)) {
            Q_EMIT formatRequested(*command);
            event->accept();
            return;
        }
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const auto offer = [&](TextCommand command) { return doCommand && doCommand(command); };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Shift+Return breaks the line without continuing a list.
        if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
            if (modifiers == Qt::ShiftModifier || !offer(TextCommand::insertNewline))
                insertText(QStringLiteral("\n"));
            event->accept();
            return;
        }
        break;
    case Qt::Key_Tab:
        if (modifiers == Qt::NoModifier) {
            if (!offer(TextCommand::insertTab))
                insertText(QStringLiteral("\t"));
            event->accept();
            return;
        }
        // Tab indents, so Ctrl+Tab is the way out of the draft, as in Qt's other text widgets
        // (the text edit's own focusNextPrevChild keeps the focus while the text is editable).
        if (modifiers == Qt::ControlModifier) {
            QWidget::focusNextPrevChild(true);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Backtab:
        if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
            QWidget::focusNextPrevChild(false);
            event->accept();
            return;
        }
        if (modifiers == Qt::ShiftModifier || modifiers == Qt::NoModifier) {
            if (!offer(TextCommand::insertBacktab))
                QTextEdit::keyPressEvent(event);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Backspace:
        if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
            deleteBackward();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (modifiers == Qt::NoModifier) {
            deleteForward();
            event->accept();
            return;
        }
        break;
    default: break;
    }
    const QString typed = event->text();
    const bool printable =
        !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint() || c == u'\t'; });
    if (printable && !(modifiers & (Qt::ControlModifier | Qt::MetaModifier))) {
        if (!isReadOnly())
            insertText(typed);
        event->accept();
        return;
    }
    // A combination with Ctrl or Super types nothing: the base class would insert some of them
    // past the gate. Its own keys (copy, paste, undo, moves) still reach it.
    if (printable && !isStandardKey(*event)) {
        event->ignore();
        return;
    }
    const bool undoOrRedo = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    QTextEdit::keyPressEvent(event);
    // Deletions the base class makes (a word, a line, a cut) may change a paragraph's kind; an
    // undo or redo brings the paragraph looks back by itself.
    if (undoOrRedo)
        m_dirtyFrom = m_dirtyTo = -1;
    else
        settleParagraphLooks(true);
}

void DraftTextView::inputMethodEvent(QInputMethodEvent* event)
{
    // A composition alone is drawn in the layout: the text does not change. One that starts over
    // a selection takes the selection out first, as any typing would: that goes the view's way, so
    // the host hears of it.
    const auto compose = [this](QInputMethodEvent* composition) {
        const QTextCursor cursor = textCursor();
        const bool takesInput = !composition->commitString().isEmpty() || composition->replacementLength() > 0 ||
                                composition->preeditString() != cursor.block().layout()->preeditAreaText();
        if (takesInput && cursor.hasSelection() && !isReadOnly() && !changeText(selectedRange(), QString())) {
            composition->ignore();
            return;
        }
        const qsizetype lengthBefore = textLength();
        {
            const QScopedValueRollback formatOnly(m_formatOnly, m_formatOnly || composition->replacementLength() == 0);
            QTextEdit::inputMethodEvent(composition);
        }
        // Whatever else the base class changed under the composition is told as a change that
        // could not be placed: the host then reads the whole text rather than miss it.
        if (textLength() != lengthBefore)
            (m_tellsEdits ? m_editsValid : m_textValid) = false;
    };
    if (event->commitString().isEmpty() || isReadOnly()) {
        compose(event);
        return;
    }
    // The composition ends: clear it, put the committed text in the view's way, then show the
    // next composition, if any.
    QInputMethodEvent clear;
    compose(&clear);
    std::optional<Markdown::Range> replacement;
    if (event->replacementLength() != 0 || event->replacementStart() != 0) {
        const qsizetype caret = textCursor().position();
        replacement = Markdown::Range{std::max<qsizetype>(0, caret + event->replacementStart()), event->replacementLength()};
    }
    insertText(event->commitString(), replacement);
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent next(event->preeditString(), event->attributes());
        compose(&next);
    }
    event->accept();
}

bool DraftTextView::toggleCheckbox(qsizetype position)
{
    const auto mark = markAt(position);
    if (!mark || mark->kind != Markdown::Span::Style::box || position + 1 >= textLength())
        return false;
    changeText({position + 1, 1}, characterAt(position + 1) == u' ' ? QStringLiteral("x") : QStringLiteral(" "));
    return true;
}

namespace {

// The rectangle of the characters [start, end) of a block's line, in document coordinates.
QRectF characterRect(const QTextBlock& block, QPointF blockOrigin, qsizetype start, qsizetype end)
{
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(int(start));
    if (!line.isValid())
        return {};
    const double x1 = line.cursorToX(int(start));
    const double x2 = line.cursorToX(int(std::min<qsizetype>(end, line.textStart() + line.textLength())));
    return QRectF(blockOrigin.x() + x1, blockOrigin.y() + line.y(), x2 - x1, line.height());
}

}  // namespace

void DraftTextView::clickImage(qsizetype position)
{
    QTextCursor cursor(document());
    cursor.setPosition(int(position + 1));
    const auto attachment = DraftImageAttachment::from(cursor.charFormat());
    if (images && attachment && attachment->entry && attachment->draftID) {
        const DraftImage& entry = *attachment->entry;
        if (images->hasFailed(entry.id, *attachment->draftID)) {
            // The next draw loads it again.
            images->clearFailure(entry.id, *attachment->draftID);
            viewport()->update();
        } else if (images->upload(entry.id, *attachment->draftID)) {
            images->retryUpload(entry.id, *attachment->draftID);
        }
    }
    setFocus();
    setSelectedRange({position, 1});
}

void DraftTextView::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position() + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(point, Qt::FuzzyHit);
    // The character next to the hit whose own rectangle holds the point, when `wanted` takes it.
    const auto under = [&](const auto& wanted) -> std::optional<qsizetype> {
        for (const qsizetype candidate : {qsizetype(hit) - 1, qsizetype(hit)}) {
            if (candidate < 0 || candidate >= textLength() || !wanted(candidate))
                continue;
            const QTextBlock block = document()->findBlock(int(candidate));
            const QPointF origin = document()->documentLayout()->blockBoundingRect(block).topLeft();
            const qsizetype inBlock = candidate - block.position();
            if (characterRect(block, origin, inBlock, inBlock + 1).contains(point))
                return candidate;
        }
        return std::nullopt;
    };
    if (event->button() == Qt::LeftButton) {
        if (const auto image = under([&](qsizetype at) { return characterAt(at) == imageCharacter; })) {
            clickImage(*image);
            event->accept();
            return;
        }
    }
    if (m_isMarkdown) {
        const auto box = under([&](qsizetype at) {
            const auto mark = markAt(at);
            return mark && mark->kind == Markdown::Span::Style::box;
        });
        if (box) {
            toggleCheckbox(*box);
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void DraftTextView::paintEvent(QPaintEvent* event)
{
    // Styling before drawing: what scrolled or moved into view shows styled in this frame.
    styleInView();
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scroll);
    const QRectF visible = QRectF(event->rect()).translated(scroll);
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    using Style = Markdown::Span::Style;
    for (QTextBlock block = m_layout->blockAt(visible.top()); block.isValid() && m_layout->isLaidOut(block);
         block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        if (blockRect.bottom() < visible.top())
            continue;
        if (blockRect.top() > visible.bottom())
            break;
        if (!m_isMarkdown)
            break;
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            const auto mark = DraftStyle::markOf(range.format);
            if (!mark)
                continue;
            const QRectF r = characterRect(block, blockRect.topLeft(), range.start, range.start + range.length);
            if (mark->kind == Style::box) {
                const QString symbol = mark->ticked ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square");
                const QColor tint = (mark->ticked ? DraftStyle::linkColor() : DraftStyle::markColor()).resolve(m_scheme);
                const QSize size(12, 12);
                const QImage image = SymbolImageProvider::render(symbol, tint, 400, size * devicePixelRatio());
                if (!image.isNull()) {
                    painter.drawImage(QRectF(r.center().x() - 6, r.center().y() - 6, 12, 12), image);
                } else {
                    painter.setPen(QPen(tint, 1.2));
                    painter.drawRoundedRect(QRectF(r.center().x() - 5.5, r.center().y() - 5.5, 11, 11), 2.5, 2.5);
                }
            } else if (mark->kind == Style::bullet) {
                painter.setPen(DraftStyle::markColor().resolve(m_scheme));
                painter.setFont(range.format.font());
                painter.drawText(r, Qt::AlignCenter, QString(QChar(0x2022)));
            } else if (mark->kind == Style::quoteMark) {
                const QRectF paragraph = blockRect;
                QPainterPath bar;
                bar.addRoundedRect(QRectF(r.left() + 1, paragraph.top(), 3, paragraph.height()), 1.5, 1.5);
                painter.fillPath(bar, DraftStyle::markColor().resolve(m_scheme));
            }
        }
    }
    // The check's underlines, in every draft.
    const qsizetype length = textLength();
    for (const DraftIssueMark& mark : m_issueMarks) {
        if (mark.range.end() > length)
            continue;
        const QColor ink = paletteColor(mark.isTone ? PaletteToken::toneInk : PaletteToken::issueInk).resolve(m_scheme);
        painter.setPen(QPen(ink, 1.2));
        for (QTextBlock block = document()->findBlock(int(mark.range.location)); block.isValid(); block = block.next()) {
            if (block.position() >= mark.range.end() && mark.range.length > 0)
                break;
            const QPointF origin = layout->blockBoundingRect(block).topLeft();
            const qsizetype start = std::max<qsizetype>(mark.range.location - block.position(), 0);
            const qsizetype end = std::min<qsizetype>(mark.range.end() - block.position(), block.length() - 1);
            const QTextLayout* blockLayout = block.layout();
            for (int i = 0; i < blockLayout->lineCount(); ++i) {
                const QTextLine line = blockLayout->lineAt(i);
                const qsizetype lineStart = std::max<qsizetype>(start, line.textStart());
                const qsizetype lineEnd = std::min<qsizetype>(end, line.textStart() + line.textLength());
                if (lineStart >= lineEnd)
                    continue;
                const double y = origin.y() + line.y() + line.height() - 2.5;
                painter.drawLine(QPointF(origin.x() + line.cursorToX(int(lineStart)), y),
                                 QPointF(origin.x() + line.cursorToX(int(lineEnd)), y));
            }
            if (mark.range.length == 0)
                break;
        }
    }
}
