#include "platform/linux/atspi_text_element.h"

#include "platform/linux/atspi_objects.h"

#include <QColor>
#include <QThread>

#include <mutex>
#include <tuple>

using namespace atspi_objects;

namespace {

QVariant colourOf(const QString& rgb)  // AT-SPI writes "r,g,b" with 0…65535 or 0…255 parts
{
    const auto parts = rgb.split(QLatin1Char(','));
    if (parts.size() != 3)
        return {};
    int values[3];
    int maximum = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
        maximum = std::max(maximum, values[i]);
    }
    const double scale = maximum > 255 ? 65535.0 : 255.0;
    return QColor::fromRgbF(float(values[0] / scale), float(values[1] / scale), float(values[2] / scale));
}

// The length argument of an insertion. Toolkits behind the ATK bridge (GTK, Chromium, Firefox)
// read it in UTF-8 bytes; Qt reads it in its own units and pads a longer length with NULs.
int insertLength(AtspiAccessible* object, const TextOffsets& model, const QString& text)
{
    if (isQt(object))
        return int(model.lengthOf(text));
    return int(text.toUtf8().size());
}

// Apps apply a write from the bus in their own time (a browser in its page's process): the result
// is read back a few times before the write counts as ignored.
constexpr int readBackTries = 40;
constexpr unsigned long readBackPauseMs = 25;

AXResult<QRectF> rangeExtents(AtspiText* text, int start, int end, AtspiCoordType space)
{
    GError* error = nullptr;
    AtspiRect* rect = atspi_text_get_range_extents(text, start, end, space, &error);
    return takeRect(rect, error);
}

// Apps without range bounds (GTK 4) still place each character, one round trip each. Long ranges
// take their first and last characters only: enough for a line, a box around the ends for more.
// So does a range whose ends stand on one line in text of one direction: what lies between them
// lies between them on the screen too.
constexpr int characterBoundsLimit = 256;
constexpr int rangeBoundsAsks = 3;

enum class Direction { one, mixed };

AXResult<QRectF> characterExtents(AtspiText* text, int start, int end, AtspiCoordType space, Direction direction = Direction::mixed)
{
    const auto box = [&](int offset) {
        GError* error = nullptr;
        AtspiRect* rect = atspi_text_get_character_extents(text, offset, space, &error);
        return takeRect(rect, error);
    };
    if (end <= start) {
        auto caret = box(start);
        if (caret.ok())
            caret = QRectF(caret->topLeft(), QSizeF(0, caret->height()));  // the caret's place
        return caret;
    }
    const auto first = box(start);
    if (!first.ok() || end - start == 1)
        return first;
    const auto last = box(end - 1);
    if (!last.ok())
        return last;
    const bool oneLine = qAbs(first->top() - last->top()) < 0.5 && qAbs(first->height() - last->height()) < 0.5;
    if (end - start > characterBoundsLimit || end - start == 2 || (oneLine && direction == Direction::one))
        return first->united(*last);
    QRectF bounds = first->united(*last);
    for (int offset = start + 1; offset < end - 1; ++offset) {
        const auto character = box(offset);
        if (!character.ok())
            return character.error();
        bounds = bounds.united(*character);
    }
    return bounds;
}

// Whether the text holds no right-to-left character: its characters run one way on every line.
Direction directionOf(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI: return Direction::mixed;
        default: break;
        }
    }
    return Direction::one;
}

// The last selection set in a Chromium field: Chromium answers [0, 0) for some selections (see
// TextOffsets::reportsSelection), and the read back of one of ours is told from its caret.
struct ChromiumSelectionNote {
    QString bus;
    QString path;
    QString text;
    AXRange range;
};

struct ChromiumSelectionNotebook {
    std::mutex lock;
    std::optional<ChromiumSelectionNote> last;
};

ChromiumSelectionNotebook& chromiumSelections()
{
    static ChromiumSelectionNotebook notebook;
    return notebook;
}

template <class Holds> bool readsBack(Holds&& holds)
{
    for (int attempt = 0; attempt < readBackTries; ++attempt) {
        if (attempt > 0)
            QThread::msleep(readBackPauseMs);
        if (holds())
            return true;
    }
    return false;
}

}  // namespace

std::optional<QRectF> rangeBoxWithinCharacters(const QRectF& range, const QRectF& last)
{
    // The next character may be a narrow space: any reach past the last character counts.
    if (range.right() <= last.right() + 0.5)
        return range;
    const bool oneLine = qAbs(range.top() - last.top()) < 0.5 && qAbs(range.height() - last.height()) < 0.5;
    if (!oneLine)
        return std::nullopt;
    return QRectF(range.topLeft(), QSizeF(std::max(0.0, last.right() - range.left()), range.height()));
}

AXResult<AtSpiTextElement> AtSpiTextElement::read(AtspiAccessible* object)
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(object));
    if (!text)
        return AXError::attributeUnsupported;
    GError* error = nullptr;
    GCharPtr raw{atspi_text_get_text(text.get(), 0, -1, &error)};
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    const QString read = raw.toString();
    // The count tells the app's counting only where characters and units differ.
    std::optional<qint64> characters;
    if (codePointCount(read) != read.size()) {
        characters = atspi_text_get_character_count(text.get(), &error);
        if (takeError(error) != AXError::success)
            characters.reset();
    }
    return AtSpiTextElement(object, TextOffsets::recognise(read, characters, toolkitOf(object)));
}

AXResult<AXRange> AtSpiTextElement::selection() const
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(m_object));
    if (!text)
        return AXError::attributeUnsupported;
    // The first selection is asked first: one that is not empty is there, and only without one is
    // the count asked (a shortcut press reads the selection twice).
    GError* error = nullptr;
    std::optional<std::pair<qint64, qint64>> first;
    if (AtspiRange* range = atspi_text_get_selection(text.get(), 0, &error); range != nullptr) {
        if (error == nullptr)
            first = std::pair<qint64, qint64>(range->start_offset, range->end_offset);
        g_free(range);
    }
    const AXError firstFailed = takeError(error);
    int selections = 1;
    if (!first || first->first == first->second) {
        selections = atspi_text_get_n_selections(text.get(), &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        if (selections > 0 && !first)
            return firstFailed != AXError::success ? firstFailed : AXError::cannotComplete;
    }
    const bool chromium = m_offsets.toolkit == TextToolkit::chromium;
    qint64 start = 0;
    qint64 end = 0;
    qint64 caret = 0;
    if (selections > 0)
        std::tie(start, end) = *first;
    // Chromium's caret counts plainly: it tells how the app counted the selection.
    if (selections <= 0 || chromium) {
        caret = atspi_text_get_caret_offset(text.get(), &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        if (selections <= 0)
            start = end = caret;
    }
    if (chromium && selections > 0 && start == 0 && end == 0)
        return unreportedSelection(caret);
    // Offsets outside the text are the app's fault: never trusted.
    const auto range = m_offsets.fromSelection(start, end, caret);
    if (!range)
        return AXError::cannotComplete;
    return *range;
}

AXResult<AXRange> AtSpiTextElement::unreportedSelection(qint64 caret) const
{
    auto& notebook = chromiumSelections();
    const std::lock_guard guard(notebook.lock);
    const auto& note = notebook.last;
    if (note && note->bus == busOf(m_object) && note->path == objectPathOf(m_object) && note->text == m_offsets.text
        && !m_offsets.reportsSelection(note->range) && caret == m_offsets.toCharacters(note->range.location + note->range.length))
        return note->range;
    return AXError::cannotComplete;
}

AXError AtSpiTextElement::select(AXRange range) const
{
    const auto holds = [&] {
        const auto now = read(m_object);
        return now.ok() && now->text() == m_offsets.text && now->selection().toOptional() == range;
    };
    if (m_offsets.toolkit == TextToolkit::chromium) {
        auto& notebook = chromiumSelections();
        const std::lock_guard guard(notebook.lock);
        notebook.last = ChromiumSelectionNote{busOf(m_object), objectPathOf(m_object), m_offsets.text, range};
    }
    // Only the read back tells: an app may answer a selection it did not make, or collapse the new
    // one onto a selection already there. A second request follows a collapse.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const AXError answer = requestSelection(range);
        if (answer == AXError::illegalArgument || answer == AXError::attributeUnsupported || answer == AXError::invalidUIElement)
            return answer;
        if (readsBack(holds))
            return AXError::success;
    }
    qCWarning(lcAccessibility) << "select: the app did not take the selection";
    return AXError::cannotComplete;
}

AXError AtSpiTextElement::requestSelection(AXRange range) const
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(m_object));
    if (!text)
        return AXError::attributeUnsupported;
    const auto offsets = m_offsets.toCharacterRange(range);
    if (!offsets)
        return AXError::illegalArgument;
    const auto [start, end] = *offsets;
    GError* error = nullptr;
    const int selections = atspi_text_get_n_selections(text.get(), &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    if (range.length == 0) {
        for (int i = selections - 1; i >= 0; --i) {
            atspi_text_remove_selection(text.get(), i, &error);
            if (const auto failed = takeError(error); failed != AXError::success)
                return failed;
        }
        atspi_text_set_caret_offset(text.get(), start, &error);
        return takeError(error);
    }
    // Chromium takes the removal of the selection it holds only after a selection added at once,
    // and drops that one (as when a field is handed back to it): the one it holds is moved.
    if (m_offsets.toolkit == TextToolkit::chromium && selections > 0) {
        const bool moved = atspi_text_set_selection(text.get(), 0, start, end, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        return moved ? AXError::success : AXError::cannotComplete;
    }
    // A selection made afresh: Gecko's text areas ignore a change of the one they hold.
    for (int i = selections - 1; i >= 0; --i) {
        atspi_text_remove_selection(text.get(), i, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
    }
    // Gecko reads back a selection added at a line's start while its caret stands at the end of
    // the line before, yet pastes over it before that line break: the caret goes to its start first.
    if (m_offsets.toolkit == TextToolkit::gecko) {
        atspi_text_set_caret_offset(text.get(), start, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
    }
    // GTK 4's text views make the selection and answer with a value of the wrong type, which GLib
    // drops: the call would wait out the whole timeout. It goes out without waiting; the read back
    // that follows on the same connection confirms it.
    if (isGtk4(m_object)) {
        const bool sent = sendWithoutReply(m_object, "org.a11y.atspi.Text", "AddSelection", start, end);
        return sent ? AXError::success : AXError::cannotComplete;
    }
    const bool done = atspi_text_add_selection(text.get(), start, end, &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    return done ? AXError::success : AXError::cannotComplete;
}

AXError AtSpiTextElement::replace(AXRange range, const QString& replacement) const
{
    // A write the app ignores leaves the user's selection where it was.
    const auto selected = selection().toOptional();
    const auto keepSelection = [&] {
        if (selected && selection().toOptional() != selected)
            requestSelection(*selected);
    };
    if (const AXError failed = requestReplacement(range, replacement); failed != AXError::success) {
        keepSelection();
        return failed;
    }
    QString expected = m_offsets.text;
    expected.replace(range.location, range.length, replacement);
    // Toolkits may compose what comes in (an accent typed after its letter): equal in NFC is taken.
    const QString expectedComposed = expected.normalized(QString::NormalizationForm_C);
    QString last;
    const bool taken = readsBack([&] {
        const auto now = read(m_object);
        if (!now.ok())
            return false;
        last = now->text();
        return last == expected || last.normalized(QString::NormalizationForm_C) == expectedComposed;
    });
    if (taken) {
        // Only a write that took moves the caret: after the written text, as typing leaves it.
        if (GRef<AtspiText> text{atspi_accessible_get_text_iface(m_object)}) {
            GError* error = nullptr;
            atspi_text_set_caret_offset(text.get(), int(m_offsets.toCharacters(range.location) + m_offsets.lengthOf(replacement)),
                                        &error);
            takeError(error);
        }
        return AXError::success;
    }
    if (last == m_offsets.text) {
        qCWarning(lcAccessibility) << "replace: the app ignored the write";
        keepSelection();
        return AXError::cannotComplete;
    }
    qCWarning(lcAccessibility) << "replace: the app changed other text than asked: expected length" << expected.size() << "read"
                               << last.size();
    if (undoChangeTo(last))
        keepSelection();
    return AXError::cannotComplete;
}

bool AtSpiTextElement::undoChangeTo(const QString& changed) const
{
    const auto now = read(m_object);
    if (!now.ok() || now->text() != changed) {
        qCWarning(lcAccessibility) << "replace: the text changed again, the wrong change stays";
        return false;
    }
    const TextChange change = changeBetween(m_offsets.text, changed);
    const AXError undone =
        now->requestReplacement({change.location, change.inserted}, m_offsets.text.mid(change.location, change.removed));
    const bool restored = undone == AXError::success && readsBack([&] {
                              const auto after = read(m_object);
                              return after.ok() && after->text() == m_offsets.text;
                          });
    if (restored)
        qCInfo(lcAccessibility) << "replace: the wrong change was undone";
    else
        qCWarning(lcAccessibility) << "replace: the wrong change could not be undone";
    return restored;
}

AXError AtSpiTextElement::requestReplacement(AXRange range, const QString& replacement) const
{
    GRef<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(m_object));
    if (!editable)
        return AXError::attributeUnsupported;
    const auto characters = m_offsets.toCharacterRange(range);
    if (!characters)
        return AXError::illegalArgument;
    const auto [start, end] = *characters;
    GError* error = nullptr;
    if (end > start) {
        const bool deleted = atspi_editable_text_delete_text(editable.get(), start, end, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        if (!deleted)
            return AXError::cannotComplete;
    }
    if (!replacement.isEmpty()) {
        const QByteArray utf8 = replacement.toUtf8();
        const bool inserted = atspi_editable_text_insert_text(editable.get(), start, utf8.constData(),
                                                              insertLength(m_object, m_offsets, replacement), &error);
        const AXError failed = takeError(error);
        if (failed != AXError::success || !inserted) {
            if (end > start) {
                const QByteArray removed = m_offsets.text.mid(range.location, range.length).toUtf8();
                atspi_editable_text_insert_text(
                    editable.get(), start, removed.constData(),
                    insertLength(m_object, m_offsets, m_offsets.text.mid(range.location, range.length)), &error);
                takeError(error);
            }
            qCWarning(lcAccessibility) << "replace: the app refused the insertion, the removed text was put back";
            return failed != AXError::success ? failed : AXError::cannotComplete;
        }
    }
    return AXError::success;
}

AXResult<QRectF> AtSpiTextElement::boundsOf(int start, int end, const WindowOrigin& origin, int appScale) const
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(m_object));
    if (!text)
        return AXError::attributeUnsupported;
    const bool gecko = m_offsets.toolkit == TextToolkit::gecko;
    // A range never starts right of its first character. Gecko answers the first range after a
    // page loads with the rectangle of its last characters only: it is asked again, and then the
    // range is placed from its characters. Other toolkits place ranges as they are: their first
    // character is not asked for.
    const auto startsAtItsFirstCharacter = [&](const QRectF& bounds, AtspiCoordType space) {
        const auto placed = [](const AXResult<QRectF>& box) { return box.ok() && box->width() > 0 && box->height() > 0; };
        // The character's own box, else the range of the character alone (Gecko places no
        // character before its layout settles).
        auto first = characterExtents(text.get(), start, start + 1, space);
        if (!placed(first) && end > start + 1)
            first = rangeExtents(text.get(), start, start + 1, space);
        if (!placed(first))
            return true;  // nothing to measure against
        return bounds.left() <= first->left() + std::max(1.0, first->width() / 2);
    };
    const auto rangeBounds = [&](AtspiCoordType space) {
        auto bounds = rangeExtents(text.get(), start, end, space);
        for (int asked = 1; gecko && end > start && bounds.ok() && bounds->height() > 0 && !startsAtItsFirstCharacter(*bounds, space);
             ++asked) {
            if (asked == rangeBoundsAsks) {
                qCWarning(lcAccessibility) << "bounds: the app placed a range away from its first character";
                return characterExtents(text.get(), start, end, space);
            }
            QThread::msleep(readBackPauseMs);
            bounds = rangeExtents(text.get(), start, end, space);
        }
        return bounds;
    };
    // Qt's range box takes in the character at the range's end offset too (underlines one
    // character too long, neighbouring ones joined): where it reaches past the range's last
    // character, the range is measured by its characters.
    const auto withinCharacters = [&](const AXResult<QRectF>& bounds, AtspiCoordType space) -> AXResult<QRectF> {
        if (!bounds.ok() || bounds->height() <= 0 || end <= start || !isQt(m_object))
            return bounds;
        const Direction direction = directionOf(m_offsets.text);
        if (direction == Direction::mixed)
            return characterExtents(text.get(), start, end, space, direction);
        const auto last = characterExtents(text.get(), end - 1, end, space);
        if (!last.ok() || last->height() <= 0)
            return bounds;
        if (const auto within = rangeBoxWithinCharacters(*bounds, *last))
            return *within;
        return characterExtents(text.get(), start, end, space, direction);
    };
    const auto inSpace = [&](AtspiCoordType space) {
        auto bounds = withinCharacters(rangeBounds(space), space);
        // Gecko answers some ranges (one character outside the BMP) without a size.
        const bool sized = bounds.ok() && bounds->height() > 0;
        if (!sized && (bounds.ok() || bounds.error() != AXError::invalidUIElement)) {
            auto characters = characterExtents(text.get(), start, end, space, directionOf(m_offsets.text));
            if (characters.ok() && characters->height() > 0)
                return characters;
            if (!bounds.ok())
                return characters;
        }
        // A range that reaches the text's end counts only where its first character has a place
        // too: Qt 5's editors give every such range one fixed rectangle with a height, and their
        // characters none. A rectangle without height is refused below.
        if (bounds.ok() && end > start && end >= m_offsets.lengthOf(m_offsets.text) && bounds->height() > 0) {
            const auto first = characterExtents(text.get(), start, start + 1, space);
            if (first.ok() && first->height() <= 0)
                bounds = QRectF(bounds->topLeft(), QSizeF(bounds->width(), 0));
        }
        return bounds;
    };
    // Gecko's range rectangles in screen coordinates are wrong (none for ranges from the text's
    // start, others shifted), while in window coordinates they agree with its characters.
    bool screen = !gecko && knowsScreenCoordinates(m_object);
    auto bounds = inSpace(screen ? ATSPI_COORD_TYPE_SCREEN : ATSPI_COORD_TYPE_WINDOW);
    if (screen && !bounds.ok() && bounds.error() != AXError::invalidUIElement) {
        screen = false;  // refused: the window's coordinates may still be given
        bounds = inSpace(ATSPI_COORD_TYPE_WINDOW);
    }
    if (!bounds.ok())
        return bounds.error();
    if (bounds->height() <= 0) {
        qCWarning(lcAccessibility) << "bounds: the app's text rectangles cannot be trusted (no height)";
        return AXError::cannotComplete;
    }
    if (screen)
        return bounds;
    if (gecko && appScale > 1)
        bounds = QRectF(bounds->topLeft() / appScale, bounds->size() / appScale);
    const std::optional<QPointF> at = gecko ? std::optional<QPointF>(geckoOrigin(m_object)) : origin();
    if (!at) {
        qCWarning(lcAccessibility) << "bounds: the app gives window coordinates and its window was not found";
        return AXError::cannotComplete;
    }
    return bounds->translated(*at);
}

AXAttributedString AtSpiTextElement::attributedString(AXRange range, int start) const
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(m_object));
    AXAttributedString attributed{m_offsets.text.mid(range.location, range.length), {}};
    GError* error = nullptr;
    gint runStart = 0;
    gint runEnd = 0;
    GHashTable* run = atspi_text_get_attribute_run(text.get(), start, TRUE, &runStart, &runEnd, &error);
    if (takeError(error) == AXError::success && run != nullptr) {
        const auto lookup = [run](const char* key) {
            const auto* value = static_cast<const gchar*>(g_hash_table_lookup(run, key));
            return value == nullptr ? QString() : QString::fromUtf8(value);
        };
        const QString family = lookup("family-name");
        const double size = lookup("size").toDouble();
        if (!family.isEmpty() && size > 0)
            attributed.attributes.insert(
                QStringLiteral("AXFont"),
                QVariantMap{{QStringLiteral("AXFontName"), family}, {QStringLiteral("AXFontSize"), size}});
        if (const QVariant colour = colourOf(lookup("fg-color")); colour.isValid())
            attributed.attributes.insert(QStringLiteral("AXForegroundColor"), colour);
        g_hash_table_unref(run);
    }
    return attributed;
}
