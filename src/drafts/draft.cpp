/*
 * Turns a draft's text into what is shown, searched and synced, and the draft itself into JSON and
 * back. Title, preview and search all walk the text with forEachDisplayLine, which hands each line
 * worth showing to a visitor that can stop the walk; title and preview stop early, search reads
 * everything. The image functions rest on one pairing, the nth entry of `images` with the nth
 * U+FFFC of `text`, and call alignImages before they rely on it. Decoding needs a valid id and a
 * text and falls back on defaults for the rest.
 */
#include "drafts/draft.h"

#include "common/icu_text.h"
#include "drafts/markdown.h"
#include "model/suggestion_request.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qsizetype titleLimit = 200;
// Counted in graphemes, while titleLimit counts UTF-16 units.
constexpr qsizetype snippetLead = 24;
// What a title or a preview reads of a source line, and how far below the title a preview looks:
// far more than a line of the sidebar shows, so that a draft of any size costs the same.
constexpr qsizetype leadLineLimit = 4'000;
constexpr qsizetype leadScanLimit = 64'000;

// The range 0x0A to 0x0D takes in line feed, vertical tab, form feed and carriage return. A CR LF
// pair therefore counts as two breaks; the empty line between them does no harm, since the walk
// skips blank lines.
bool isDisplayNewline(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QString trimmedHorizontally(QStringView line)
{
    return icu_text::trimmedHorizontally(line).toString();
}

// A missing key and a value that is not a number both give none, which leaves the choice of a
// fallback to decodeDraft.
std::optional<QDateTime> referenceDate(const Json& json, const char* key)
{
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number())
        return std::nullopt;
    return json::dateFromReferenceSeconds(found->get<double>());
}

// One malformed entry rejects the whole list instead of being dropped, because dropping it would
// move each later entry to the wrong U+FFFC. A null is not malformed: it is an image character
// without an entry.
std::optional<DraftImages> decodeImages(const Json& value)
{
    if (!value.is_array())
        return std::nullopt;
    DraftImages images;
    for (const Json& item : value) {
        if (item.is_null()) {
            images.push_back(std::nullopt);
            continue;
        }
        if (!item.is_object())
            return std::nullopt;
        const auto id = item.find("id");
        const auto width = item.find("width");
        const auto height = item.find("height");
        if (id == item.end() || !id->is_string() || width == item.end() || !width->is_number_integer() || height == item.end()
            || !height->is_number_integer())
            return std::nullopt;
        images.push_back(DraftImage{json::fromStd(id->get<std::string>()), width->get<qint64>(), height->get<qint64>()});
    }
    return images;
}

}  // namespace

QString upperID(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString lowerID(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toLower();
}

std::optional<QUuid> parseUUID(QStringView text)
{
    // The pattern is checked first because QUuid::fromString also takes other spellings, such as
    // one in braces.
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!pattern.match(text.toString()).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}

namespace {

// Visits the display lines in text order until `visit` answers false; `visit` gets the line and
// where its source line ends. `pieceLimit` reads each source line only up to that many units
// after its leading blanks, so that a line of any length costs the same; 0 reads lines whole.
template <typename Visit> void forEachDisplayLine(const Draft& draft, qsizetype pieceLimit, Visit visit)
{
    const QString& text = draft.text;
    const auto lineEnd = [&text](qsizetype from) {
        while (from < text.size() && !isDisplayNewline(text[from]))
            ++from;
        return from;
    };
    // `<=` allows a last pass at the very end of the text, for the empty line after a final break.
    // It still ends: next() then gives size + 1.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = 0;
        QStringView piece;
        if (pieceLimit > 0) {
            qsizetype first = start;
            while (first < text.size() && (text[first] == u'\t' || text[first].category() == QChar::Separator_Space))
                ++first;
            // Blanks do not use up the limit: with 10 of them and a limit of 4,000, reading stops
            // at start + 4,010.
            const qsizetype stop = std::min(text.size(), first + pieceLimit);
            end = first;
            while (end < stop && !isDisplayNewline(text[end]))
                ++end;
            // The leading blanks stay: they decide whether the line starts with a mark.
            piece = QStringView(text).mid(start, end - start);
            // True only when the limit ended the reading in mid-line. A line that ends exactly at
            // the limit is whole and needs no cut.
            if (end == stop && end < text.size() && !isDisplayNewline(text[end])) {
                // Cut at a character boundary, seen with what follows the cut.
                const QStringView around = QStringView(text).mid(start, std::min(text.size(), end + 16) - start);
                piece = piece.left(icu_text::graphemeBoundaryAtOrBefore(around, piece.size()));
            }
        } else {
            end = lineEnd(start);
            piece = QStringView(text).mid(start, end - start);
        }
        // Searches on from `end` to the real end of the source line, so the rest of a cut line is
        // not taken for a line of its own. It runs only when the walk goes on: a visitor that
        // stops at a huge first line spares the scan of its remainder.
        const auto next = [&] { return lineEnd(end) + 1; };
        if (icu_text::trimmedHorizontally(piece).isEmpty()) {  // blank whatever the format
            start = next();
            continue;
        }
        const QString line = draft.format == Draft::Format::markdown ? Markdown::plainText(piece) : trimmedHorizontally(piece);
        // Checked again after the marks are gone, since a line of marks alone can become empty
        // here. Skipped lines never reach `visit`, so they cannot end the walk.
        if (!line.isEmpty() && line != QString(QChar(Draft::imageCharacter)) && !visit(line, end))
            return;
        start = next();
    }
}

}  // namespace

QStringList Draft::displayLines(const Draft& draft)
{
    QStringList lines;
    forEachDisplayLine(draft, 0, [&lines](const QString& line, qsizetype) {
        lines << line;
        return true;
    });
    return lines;
}

QString Draft::preview(const Draft& draft)
{
    const QStringList lines = displayLines(draft);
    return lines.size() < 2 ? QString() : lines.mid(1).join(u' ');
}

std::optional<QString> Draft::firstDisplayLine(const Draft& draft)
{
    std::optional<QString> first;
    forEachDisplayLine(draft, leadLineLimit, [&first](const QString& line, qsizetype) {
        first = line;
        // Stops at the first line visited, so the text below the title is not read.
        return false;
    });
    return first;
}

namespace {

// The display lines previewStart reads; `stoppedAt` is where the last of them ends when the walk
// stopped before the text's end.
QString walkPreview(const Draft& draft, qsizetype limit, std::optional<qsizetype>* stoppedAt = nullptr)
{
    QString preview;
    std::optional<qsizetype> titleEnd;
    forEachDisplayLine(draft, leadLineLimit, [&](const QString& line, qsizetype end) {
        // The first line visited is the title: only its end is noted, as the point from which the
        // scan limit is measured.
        if (!titleEnd) {
            titleEnd = end;
            return true;
        }
        if (!preview.isEmpty())
            preview += u' ';
        // The whole line is added before the limit is checked, so the result can be too long. With
        // a limit of 100, 90 units and a line of 50 make 141 with the space, and previewStart cuts
        // that down.
        preview += line;
        // Lines far below the title never reach a one-line preview's start in a real draft.
        const bool more = preview.size() < limit && end - *titleEnd < leadScanLimit;
        // Set only when the walk stops here. If it runs to the end of the text instead, this stays
        // empty and leadLength answers the full length.
        if (!more && stoppedAt)
            *stoppedAt = end;
        return more;
    });
    return preview;
}

}  // namespace

QString Draft::previewStart(const Draft& draft, qsizetype limit)
{
    const QString preview = walkPreview(draft, limit);
    return preview.size() > limit ? preview.left(icu_text::graphemeBoundaryAtOrBefore(preview, limit)) : preview;
}

qsizetype Draft::leadLength(const Draft& draft, qsizetype limit)
{
    std::optional<qsizetype> stoppedAt;
    walkPreview(draft, limit, &stoppedAt);
    // A line cut at its length limit was cut seeing a few units past the cut.
    constexpr qsizetype lookAround = 16;
    // A walk that stopped at 500 gives 516, or 505 in a text of 505 units. The 16 must not be
    // smaller than the look-ahead in forEachDisplayLine, or a cut made from the start alone could
    // fall elsewhere.
    return stoppedAt ? std::min(draft.text.size(), *stoppedAt + lookAround) : draft.text.size();
}

std::optional<Draft::Snippet> Draft::searchSnippet(const Draft& draft, const QString& query)
{
    const QString joined = displayLines(draft).join(u' ');
    const QString foldedQuery = icu_text::searchFolded(query);
    // An empty query would be found at offset 0 of any text, so it is turned away before the
    // search.
    if (foldedQuery.isEmpty())
        return std::nullopt;
    // Fold grapheme by grapheme, so a match maps back to whole characters of the joined text.
    const std::vector<qsizetype> bounds = icu_text::graphemeBoundaries(joined);
    QString folded;
    std::vector<qsizetype> foldedStarts;  // folded offset where each grapheme starts
    for (std::size_t g = 0; g + 1 < bounds.size(); ++g) {
        foldedStarts.push_back(folded.size());
        folded += icu_text::searchFolded(QStringView(joined).mid(bounds[g], bounds[g + 1] - bounds[g]));
    }
    // The closing entry is the length of the folded text. It keeps foldedStarts index for index
    // with `bounds` and lets a match end at the last character.
    foldedStarts.push_back(folded.size());
    for (qsizetype from = 0;;) {
        const qsizetype at = folded.indexOf(foldedQuery, from);
        if (at < 0)
            return std::nullopt;
        const auto first = std::find(foldedStarts.begin(), foldedStarts.end(), at);
        const auto last = std::find(foldedStarts.begin(), foldedStarts.end(), at + foldedQuery.size());
        // A match counts only if it starts and ends where graphemes do. When one character folds
        // to two units, a hit on just the second is refused and the search goes on one unit later.
        if (first == foldedStarts.end() || last == foldedStarts.end() || first == foldedStarts.end() - 1) {
            from = at + 1;
            continue;
        }
        const std::size_t firstGrapheme = std::size_t(first - foldedStarts.begin());
        const std::size_t endGrapheme = std::size_t(last - foldedStarts.begin());
        const qsizetype matchStart = bounds[firstGrapheme];
        const qsizetype matchEnd = bounds[endGrapheme];
        // Compared before subtracting because the values are unsigned: a match at grapheme 30
        // leads from 6, one at 10 from 0 instead of wrapping round.
        const std::size_t leadGrapheme = firstGrapheme > std::size_t(snippetLead) ? firstGrapheme - std::size_t(snippetLead) : 0;
        qsizetype start = bounds[leadGrapheme];
        if (start > 0) {
            // Moves the start past the first space ahead of the match, so the snippet opens with a
            // whole word. Without such a space it may open inside one.
            const qsizetype space = joined.indexOf(u' ', start);
            if (space >= 0 && space < matchStart)
                start = space + 1;
            const QString text = QStringLiteral("…") + joined.mid(start);
            // The added 1 is the "…" in front. In plain ASCII, a match at 30 leads from 6; a space
            // at 9 moves the start to 10, and the location becomes 30 - 10 + 1 = 21.
            return Snippet{text, matchStart - start + 1, matchEnd - matchStart};
        }
        return Snippet{joined, matchStart, matchEnd - matchStart};
    }
}

QString Draft::textTitle(QStringView text)
{
    // Trimmed before the cut so that blank lines at the top do not give an empty title, and again
    // after it for blanks at the line's end.
    QStringView line = icu_text::trimmed(text);
    const qsizetype lineFeed = line.indexOf(u'\n');
    if (lineFeed >= 0)
        line = line.left(lineFeed);
    return clipUTF16(icu_text::trimmed(line), titleLimit);
}

DraftImages Draft::alignImages(DraftImages images, QStringView text)
{
    const auto count = std::size_t(text.count(QChar(imageCharacter)));
    // Works from the end of the list: with two image characters, a third entry is dropped, and a
    // single entry gets an empty one after it.
    images.resize(count);
    return images;
}

std::optional<DraftImages> Draft::syncImages(const Draft& draft, const QSet<QString>& unsent)
{
    DraftImages images = alignImages(draft.images, draft.text);
    bool any = false;
    for (std::optional<DraftImage>& entry : images) {
        // Emptied, not erased, so that the entries after it keep their places. A width of 0 marks
        // a linked image whose result is not in yet.
        if (entry && (entry->width <= 0 || unsent.contains(entry->id)))
            entry.reset();
        any = any || entry.has_value();
    }
    if (!any)
        return std::nullopt;
    return images;
}

std::optional<Draft> Draft::withLinkedImage(Draft draft, const QString& imageID, const std::optional<DraftImage>& entry)
{
    // After this there are as many entries as image characters, so the search for the nth
    // character below always finds one.
    draft.images = alignImages(std::move(draft.images), draft.text);
    // Asking for width 0 means an entry already filled in is not found, so a result that arrives
    // twice changes nothing the second time.
    const auto placeholder = std::find_if(draft.images.begin(), draft.images.end(),
                                          [&](const auto& image) { return image && image->id == imageID && image->width == 0; });
    if (placeholder == draft.images.end())
        return std::nullopt;
    if (entry) {
        *placeholder = entry;
        return draft;
    }
    // The placeholder's U+FFFC: the one whose entry it is.
    const qsizetype nth = placeholder - draft.images.begin();
    qsizetype position = -1;
    for (qsizetype at = draft.text.indexOf(QChar(imageCharacter)), seen = 0; at >= 0;
         at = draft.text.indexOf(QChar(imageCharacter), at + 1), ++seen) {
        if (seen == nth) {
            position = at;
            break;
        }
    }
    // Entry and character must go together, or the later images would pair with the wrong
    // characters. `nth` is taken before this because erasing invalidates the iterator.
    draft.images.erase(placeholder);
    const QString& text = draft.text;
    // CR LF counts as one break of length 2, so a removal never leaves half of it behind. A
    // position outside the text has length 0.
    const auto breakAt = [&text](qsizetype at) -> qsizetype {  // the length of a line break at `at`
        if (at < 0 || at >= text.size())
            return 0;
        if (text[at] == u'\r')
            return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
        return text[at] == u'\n' ? 1 : 0;
    };
    qsizetype start = position;
    qsizetype count = 1;
    const bool startsLine = position == 0 || text[position - 1] == u'\n' || text[position - 1] == u'\r';
    // The image has a line to itself, so the break after it goes too: "a", image, "b" on three
    // lines become "a" and "b" on two. With other text on the line, only the image character is
    // removed.
    if (startsLine && breakAt(position + 1) > 0) {
        count += breakAt(position + 1);
    } else if (startsLine && position + 1 == text.size() && position > 0) {
        // The last line: the break before it goes with it.
        const qsizetype before = position >= 2 && text[position - 2] == u'\r' && text[position - 1] == u'\n' ? 2 : 1;
        // For "a", CR LF and the image, the position is 3: start becomes 1 and count 3, which
        // leaves "a".
        start -= before;
        count += before;
    }
    draft.text.remove(start, count);
    return draft;
}

QString Draft::removingImageLines(const QString& text)
{
    if (!text.contains(QChar(imageCharacter)))
        return text;
    QStringList kept;
    const QString lone = QString(QChar(imageCharacter));
    // Only a line that is exactly one image character goes; text or blanks beside it keep the
    // line.
    for (const QString& line : text.split(u'\n'))
        if (line != lone)
            kept << line;
    return kept.join(u'\n');
}

Json encodeDraft(const Draft& draft)
{
    Json json = Json::object();
    json["id"] = json::toStd(upperID(draft.id));
    json["text"] = json::toStd(draft.text);
    json["format"] = draft.format == Draft::Format::markdown ? "markdown" : "plain";
    json["created"] = json::secondsSinceReferenceDate(draft.created);
    json["modified"] = json::secondsSinceReferenceDate(draft.modified);
    if (draft.profileID)
        json["profileID"] = json::toStd(*draft.profileID);
    Json images = Json::array();
    for (const std::optional<DraftImage>& image : draft.images) {
        if (image)
            images.push_back(Json{{"id", json::toStd(image->id)}, {"width", image->width}, {"height", image->height}});
        else
            images.push_back(nullptr);
    }
    json["images"] = std::move(images);
    return json;
}

std::optional<Draft> decodeDraft(const Json& json, const QDateTime& now)
{
    if (!json.is_object())
        return std::nullopt;
    const auto id = json.find("id");
    const auto text = json.find("text");
    if (id == json.end() || !id->is_string() || text == json.end() || !text->is_string())
        return std::nullopt;
    const std::optional<QUuid> uuid = parseUUID(json::fromStd(id->get<std::string>()));
    if (!uuid)
        return std::nullopt;
    Draft draft;
    draft.id = *uuid;
    draft.text = json::fromStd(text->get_ref<const std::string&>());  // no copy of a long text
    const auto format = json.find("format");
    draft.format = format != json.end() && format->is_string() && format->get<std::string>() == "markdown"
        ? Draft::Format::markdown
        : Draft::Format::plain;
    draft.created = referenceDate(json, "created").value_or(now);
    // Needs `created` to be settled first: with neither date in the file, both become `now`.
    draft.modified = referenceDate(json, "modified").value_or(draft.created);
    const auto profile = json.find("profileID");
    if (profile != json.end() && profile->is_string())
        draft.profileID = json::fromStd(profile->get<std::string>());
    const auto images = json.find("images");
    // The list is taken as stored, without matching its length to the text; alignImages does that
    // where it matters.
    if (images != json.end())
        draft.images = decodeImages(*images).value_or(DraftImages{});
    return draft;
}
