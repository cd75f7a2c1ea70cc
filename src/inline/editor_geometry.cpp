/*
 * Finds where ranges of an editor's text lie on screen through the accessibility interface, and
 * keeps what it read. findRoute has to succeed first, because it chooses the way of asking that
 * the later calls use. rects then answers from kept rectangles, from replies that arrived
 * meanwhile, from a new request or from a waiting read, and placesArrived signals that asking
 * again is worthwhile. Edits and moves raise a generation number, so that replies to older
 * requests are dropped. The rest reads fonts to set underlines, and finds the editor's visible
 * part and the controls around it.
 */
#include "inline/editor_geometry.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>

namespace {
constexpr qreal routeMaxHeight = 80;
constexpr qreal routeSlack = 40;  // points a sample may spill past the editor's frame
constexpr std::size_t routeSamplesOutOfView = 8;  // further words tried when a sample is out of view
constexpr qreal underlineBelowBaseline = 2.5;
constexpr std::size_t rectsKeptMax = 256;  // ranges whose rectangles are kept (selections add more)
constexpr double childTimeout = 0.3;
constexpr int leafMaxDepth = 11;
constexpr int leafMaxVisits = 599;
constexpr int clipAncestorsMax = 24;
constexpr qreal controlsReach = 48;
constexpr int controlsClimbMax = 4;
constexpr int controlsVisitMax = 199;
constexpr qreal smallElementSide = 40;

bool isBlank(QChar unit)
{
    switch (unit.unicode()) {
    case 0x0020:
    case 0x0009:
    case 0x000A:
    case 0x000D:
    case 0x00A0:
    case 0x2028:
    case 0x2029: return true;
    default: return false;
    }
}

// Elements may give text plain or attributed; both become a plain string here. A failed read and a
// value of another type both give none.
std::optional<QString> textValue(const AXResult<AXValue>& value)
{
    if (!value)
        return std::nullopt;
    if (const auto* text = value->get<QString>())
        return *text;
    if (const auto* attributed = value->get<AXAttributedString>())
        return attributed->string;
    return std::nullopt;
}

QRectF grown(const QRectF& rect, qreal by)
{
    return rect.adjusted(-by, -by, by, by);
}

// A sample rectangle that could belong to the editor: a line high at most, about as wide, near it.
bool lineSized(const QRectF& rect, const QRectF& editor);

bool plausible(const QRectF& rect, const QRectF& editor)
{
    return lineSized(rect, editor) && rect.intersects(grown(editor, routeSlack));
}

// A sample rectangle of a word's size, wherever it lies.
bool lineSized(const QRectF& rect, const QRectF& editor)
{
    // For an editor 500 wide this accepts rectangles up to 540 wide and less than 80 high. A
    // taller one is more likely the box of a whole block than of one word.
    return rect.height() < routeMaxHeight && rect.width() <= editor.width() + routeSlack;
}

// paragraphEndAfter and textEdited have to share this set: the paragraph ends stored with the
// rectangles decide later which of them an edit can have moved.
bool isLineBreakUnit(QChar unit)
{
    const char16_t code = unit.unicode();
    return code == u'\n' || code == 0x0B || code == 0x0C || code == u'\r' || code == 0x85 || code == 0x2028 || code == 0x2029;
}

// Whether a kept or asked range is this one.
auto ofRange(qint64 location, qint64 length)
{
    return [location, length](const auto& range) { return range.location == location && range.length == length; };
}

// The unit after the paragraph that holds `from`: its separator or the text's end.
qint64 paragraphEndAfter(QStringView text, qint64 from)
{
    for (qint64 at = std::max<qint64>(from, 0); at < text.size(); ++at)
        if (isLineBreakUnit(text[at]))
            return at;
    return text.size();
}
}  // namespace

QString EditorGeometry::rawValue(Route route)
{
    switch (route) {
    case Route::ranges: return QStringLiteral("ranges");
    case Route::leaves: return QStringLiteral("leaves");
    case Route::markers: return QStringLiteral("markers");
    }
    return {};
}

// Compares with the names rawValue gives, so the two directions cannot drift apart. An unknown
// name gives none.
std::optional<EditorGeometry::Route> EditorGeometry::routeFrom(const QString& raw)
{
    for (Route route : {Route::ranges, Route::leaves, Route::markers})
        if (rawValue(route) == raw)
            return route;
    return std::nullopt;
}

EditorGeometry::EditorGeometry(Accessibility& accessibility, AXElement element, ControlsMet* controlsMet)
    : m_ax(accessibility), m_element(std::move(element)), m_controlsMet(controlsMet)
{
}

// Splits the part of the range that lies within the text into words at blanks. For "ab  cd" and
// the range 0 to 6 it gives {0,2} and {4,2}; starting at 1 it gives {1,1} and {4,2}, since a word
// cut by the range counts with the part inside it.
std::vector<EditorGeometry::Run> EditorGeometry::wordRuns(qint64 location, qint64 length, QStringView text)
{
    std::vector<Run> runs;
    const qint64 end = std::min<qint64>(text.size(), location + length);
    qint64 start = -1;
    for (qint64 i = std::max<qint64>(location, 0); i < end; ++i) {
        if (isBlank(text[i])) {
            if (start >= 0)
                runs.push_back({start, i - start});
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    if (start >= 0)
        runs.push_back({start, end - start});
    return runs;
}

// Turns word boxes into one rectangle per line. The boxes must come in text order, because each is
// compared with the last line alone.
std::vector<QRectF> EditorGeometry::saneLineRects(const std::vector<QRectF>& rects)
{
    std::vector<QRectF> usable;
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(usable),
                 [](const QRectF& rect) { return rect.width() > 0 && rect.height() > 0; });
    if (usable.empty())
        return {};
    std::vector<qreal> heights;
    for (const QRectF& rect : usable)
        heights.push_back(rect.height());
    std::sort(heights.begin(), heights.end());
    // Heights of 18, 18 and 40 give a median of 18 and a limit of 28.8, so the 40 is dropped as a
    // box that is no single line. With two boxes the larger is the median, so both stay.
    const qreal median = heights[heights.size() / 2];
    std::vector<QRectF> lines;
    for (const QRectF& rect : usable) {
        if (rect.height() > 1.6 * median)
            continue;
        if (!lines.empty()) {
            QRectF& last = lines.back();
            const qreal overlap = std::min(last.bottom(), rect.bottom()) - std::max(last.top(), rect.top());
            // A box at 102 to 120 after a line at 100 to 118 overlaps by 16, more than half of 18,
            // and joins it. A box at 118 to 136 overlaps by 0 and starts a new line.
            if (overlap > std::min(last.height(), rect.height()) / 2) {
                last = last.united(rect);
                continue;
            }
        }
        lines.push_back(rect);
    }
    return lines;
}

// Applied when rectangles are handed out, while the kept ones stay whole, so a changed clip needs
// no new read. An empty result means placed but out of sight, unlike none, which means not placed.
std::vector<QRectF> EditorGeometry::clipRects(const std::vector<QRectF>& rects, const QRectF& clip)
{
    std::vector<QRectF> clipped;
    for (const QRectF& rect : rects) {
        const QRectF cut = rect.intersected(clip);
        if (!cut.isNull() && cut.width() > 1)
            clipped.push_back(cut);
    }
    return clipped;
}

// ---- Offsets of Chromium editors ----

TextSpace EditorGeometry::liveTextSpace(Accessibility& ax, const AXElement& element, const QString& text)
{
    // The table is built for an element that answers the Chromium attribute and a text with a line
    // feed. Otherwise, or when the live string cannot be read, index stays empty and the offsets
    // count the text as read.
    std::optional<QList<qint64>> index;
    if (ax.copyAttribute(element, AXAttribute::chromeNodeId).ok() && text.contains(QChar(0x000A))) {
        if (const auto live = axStringForRange(ax, element, text.size()))
            index = buildLiveOffsetMap(text, *live);
    }
    return TextSpace{text, std::move(index)};
}

// The reference holds until a call with another text replaces m_spaceRead.
const TextSpace& EditorGeometry::textSpace(const QString& text)
{
    // Kept also without a table, so that the attribute is not read again for the same text.
    if (!m_spaceRead || m_spaceRead->text != text)
        m_spaceRead = liveTextSpace(m_ax, m_element, text);
    return *m_spaceRead;
}

AXRange EditorGeometry::liveRange(AXRange range, const QString& text)
{
    return mapRangeToLive(range, textSpace(text).editorIndex);
}

// ---- Reading one rectangle ----

std::optional<QRectF> EditorGeometry::boundsByRoute(Route route, AXRange range, const QString& text)
{
    switch (route) {
    case Route::ranges: {
        // This route counts offsets in the whole editor, so they go through the live table. The
        // leaves route counts within each leaf's own value instead.
        const AXRange live = liveRange(range, text);
        return axBoundsOfRange(m_ax, m_element, live.location, live.length);
    }
    case Route::leaves: return leafBounds(range, text);
    case Route::markers: return std::nullopt;  // AT-SPI has no text markers
    }
    return std::nullopt;
}

std::optional<QRectF> EditorGeometry::leafBounds(AXRange range, const QString& text)
{
    // The walk is repeated only when the text differs from the one the leaves were matched
    // against, as it costs several calls for each element.
    if (m_leavesText != text) {
        collectLeaves(text);
        m_leavesText = text;
    }
    for (const Leaf& leaf : m_leaves) {
        const qint64 leafEnd = leaf.range.location + leaf.range.length;
        if (leaf.range.location <= range.location && range.location < leafEnd) {
            // A range that runs past its leaf is cut at the leaf's end. With a leaf at 10 of
            // length 5, the range {12,6} ends at 15, and the leaf is asked for offset 2, length 3.
            const qint64 end = std::min(leafEnd, range.location + range.length);
            return axBoundsOfRange(m_ax, leaf.element, range.location - leaf.range.location, end - range.location);
        }
    }
    return std::nullopt;
}

// Walks the tree depth first and matches each static text's value to the editor's text, which
// gives every leaf its offset there. It relies on the leaves coming in text order.
void EditorGeometry::collectLeaves(const QString& text)
{
    m_leaves.clear();
    int visits = 0;
    qsizetype cursor = 0;
    const std::function<void(const AXElement&, int)> visit = [&](const AXElement& node, int depth) {
        // Both limits are tested on entering a node, so the children of a node already entered are
        // still read to the end.
        if (depth > leafMaxDepth || visits > leafMaxVisits)
            return;
        for (const AXElement& child : axChildrenAttribute(m_ax, node, AXAttribute::children)) {
            ++visits;
            // Set before the first read of the child, so that a slow element holds up the walk for
            // a short time only.
            m_ax.setMessagingTimeout(child, childTimeout);
            const auto role = textValue(m_ax.copyAttribute(child, AXAttribute::role));
            if (role != AXRole::staticText) {
                visit(child, depth + 1);
                continue;
            }
            const auto value = textValue(m_ax.copyAttribute(child, AXAttribute::value));
            if (!value || value->isEmpty())
                continue;
            // Searching from the cursor tells repeated words apart. In "a b a" the leaves "a",
            // "b", "a" land at 0, 2 and 4; a search from the start would put the last one at 0
            // again.
            const qsizetype found = text.indexOf(*value, cursor);
            // A value that is not in the rest of the text is left out, and the cursor stays, so
            // that the leaves after it can still match.
            if (found < 0)
                continue;
            m_leaves.push_back({child, {found, value->size()}});
            cursor = found + value->size();
        }
    };
    visit(m_element, 0);
}

// ---- Routes and rectangles ----

std::optional<EditorGeometry::Route> EditorGeometry::findRoute(const QString& text, qint64 caret)
{
    const std::vector<Run> runs = wordRuns(0, text.size(), text);
    const auto frame = axFrame(m_ax, m_element);
    // Returns before m_route is touched, so a route found earlier survives an unreadable frame or
    // a text without words.
    if (!frame || runs.empty())
        return std::nullopt;
    // Ends true when no route was found but some word had a line-sized place outside the frame,
    // which tells a scrolled view from an editor that cannot place words.
    m_sampleOutOfView = false;
    const std::vector<Run> samples = routeSamples(runs, caret);
    for (Route route : {Route::ranges, Route::leaves, Route::markers}) {
        // Holds the route on trial. It stays set when the route fits and is cleared below when
        // none does.
        m_route = route;
        for (const Run& sample : samples) {
            const auto rect = boundsByRoute(route, {sample.location, sample.length}, text);
            if (rect && plausible(*rect, *frame)) {
                m_sampleOutOfView = false;
                return route;
            }
            // A word of a line's size beside the frame is scrolled out of the editor's view (or
            // past the screen's edge): another word may lie in it. Anything else fails the route.
            if (!rect || !lineSized(*rect, *frame))
                break;
            m_sampleOutOfView = true;
        }
    }
    m_route.reset();
    return std::nullopt;
}

// Picks at most nine words to try. runs must not be empty, which findRoute has tested, and must be
// in text order, so that the last run starting at or before the caret is the one nearest to it.
std::vector<EditorGeometry::Run> EditorGeometry::routeSamples(const std::vector<Run>& runs, qint64 caret)
{
    std::size_t atCaret = 0;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (runs[i].location <= caret)
            atCaret = i;
    // The word at the caret, then words spread through the text for a caret out of view.
    std::vector<Run> samples{runs[atCaret]};
    // 80 words give a step of 10: words 0, 10 and so on to 70 join the one at the caret. With
    // fewer than 8 words the division gives 0, and the minimum of 1 keeps the loop moving.
    const std::size_t step = std::max<std::size_t>(1, runs.size() / routeSamplesOutOfView);
    for (std::size_t i = 0; i < runs.size() && samples.size() <= routeSamplesOutOfView; i += step)
        if (i != atCaret)
            samples.push_back(runs[i]);
    return samples;
}

// Foretells whether rects would reply without calling the app for this range: there is no route, a
// fresh place is kept, a request is already out, or the replies are in and their fonts known. It
// changes nothing and takes the text to be the one the replies were asked for.
bool EditorGeometry::answersAtOnce(qint64 location, qint64 length) const
{
    const auto found = std::find_if(m_rectsKept.begin(), m_rectsKept.end(), ofRange(location, length));
    const auto answered = std::find_if(m_answered.begin(), m_answered.end(), ofRange(location, length));
    return !m_route || (found != m_rectsKept.end() && !found->stale)
        || std::any_of(m_asked.begin(), m_asked.end(), ofRange(location, length))
        || (answered != m_answered.end()
            && std::all_of(answered->runs.begin(), answered->runs.end(),
                           [&](const Run& run) { return metricsKnown(run, answered->text); }));
}

// Gives also stale rectangles, the place seen last, and asks the app for nothing. None means the
// range has no kept entry.
std::optional<std::vector<QRectF>> EditorGeometry::keptRects(qint64 location, qint64 length, const QRectF& clip) const
{
    const auto found = std::find_if(m_rectsKept.begin(), m_rectsKept.end(), ofRange(location, length));
    if (found == m_rectsKept.end())
        return std::nullopt;
    return clipRects(found->rects, clip);
}

// None means not placed, or not placed yet; in the second case endPass reports true. The steps go
// from the cheapest source to the dearest, ending in a read that waits for the app.
std::optional<std::vector<QRectF>> EditorGeometry::rects(qint64 location, qint64 length, const QString& text, const QRectF& clip)
{
    if (!m_route)
        return std::nullopt;
    const auto found = std::find_if(m_rectsKept.begin(), m_rectsKept.end(), ofRange(location, length));
    if (found != m_rectsKept.end() && !found->stale)
        return clipRects(found->rects, clip);
    // Until the new place is read, a range an edit may have moved stays where it was seen last.
    const auto meanwhile = [&]() -> std::optional<std::vector<QRectF>> {
        // Remembered for endPass, which tells its caller that this pass left a range unread.
        m_passCut = true;
        if (found == m_rectsKept.end())
            return std::nullopt;
        return clipRects(found->rects, clip);
    };
    // A range whose request is still out is not asked a second time. The time limit applies
    // between beginPass and endPass; outside a pass m_passClock is null and reads go ahead.
    const bool asked = std::any_of(m_asked.begin(), m_asked.end(), ofRange(location, length));
    if (asked || (m_passClock != nullptr && m_passClock->uptime() >= m_passEnds))
        return meanwhile();
    // Boxes answered without waiting whose fonts are not known yet: the fonts are read now.
    if (const auto answered = std::find_if(m_answered.begin(), m_answered.end(), ofRange(location, length));
        answered != m_answered.end()) {
        // Moved out before the erase, which would end the element the iterator points to.
        const Answered done = std::move(*answered);
        m_answered.erase(answered);
        // Replies for another text are dropped here, and the range is asked for afresh below.
        if (done.text == text)
            return clipRects(keepAnswered(done, text), clip);
    }
    // askRects leaves m_rectsKept alone, so the iterator that meanwhile uses is still valid here.
    if (*m_route == Route::ranges && askRects(location, length, text))
        return meanwhile();
    // Removed before the read, so that a range the app can no longer place is not left drawn at
    // its old spot.
    if (found != m_rectsKept.end())
        m_rectsKept.erase(found);
    std::optional<QRectF> firstRun;
    std::vector<QRectF> runBoxes;
    for (const Run& run : wordRuns(location, length, text)) {
        const auto rect = boundsByRoute(*m_route, {run.location, run.length}, text);
        if (!rect)
            return std::nullopt;  // not kept: the next redraw asks again
        // The box as the app gave it, before underlineBox changes its height. The later checks for
        // movement compare it with a new read, which would differ from an adjusted box.
        if (!firstRun)
            firstRun = rect;
        runBoxes.push_back(underlineBox(run, *rect, text));
    }
    // A range of blanks has no runs and is kept with an empty list, so it is not asked again at
    // each redraw.
    return clipRects(keep(location, length, text, firstRun, runBoxes), clip);
}

// Shortens a word's box so that its lower edge is where the underline goes. Without usable metrics
// the box stays as it is, and the underline falls to the bottom of the line.
QRectF EditorGeometry::underlineBox(const Run& run, QRectF rect, const QString& text)
{
    const auto metrics = runMetrics(run, text);
    if (metrics && metrics->ascent > 0 && metrics->descent >= 0 && !rect.isEmpty()) {
        // Underlines sit just under the baseline, whatever the height of the line box.
        const qreal baseline = std::max(rect.top() + metrics->ascent, rect.bottom() - metrics->descent);
        rect.setHeight(baseline + underlineBelowBaseline - rect.top());
    }
    return rect;
}

// Replaces any entry for the range, so each range is kept once. The returned reference holds until
// m_rectsKept next changes, which is why callers clip, and so copy, at once.
const std::vector<QRectF>& EditorGeometry::keep(qint64 location, qint64 length, const QString& text,
                                                std::optional<QRectF> firstRun, const std::vector<QRectF>& runBoxes)
{
    std::erase_if(m_rectsKept, ofRange(location, length));
    // At 256 ranges the whole store is emptied instead of choosing one to drop; ranges still in
    // use are read again when next asked for.
    if (m_rectsKept.size() >= rectsKeptMax)
        m_rectsKept.clear();
    // The paragraph's end is found now, in the text the boxes belong to, because textEdited needs
    // it after that text is gone.
    m_rectsKept.push_back({location, length, paragraphEndAfter(text, location + length), saneLineRects(runBoxes), firstRun, false});
    return m_rectsKept.back().rects;
}

// ---- Asking without waiting ----

bool EditorGeometry::askRects(qint64 location, qint64 length, const QString& text)
{
    // Sends one request per word and returns true when the replies will come later. False tells
    // rects to read the range in the waiting way.
    const std::vector<Run> runs = wordRuns(location, length, text);
    // Chromium's live offsets count another text than the one read: those are read as before.
    if (runs.empty() || textSpace(text).editorIndex)
        return false;
    // A reply can arrive after an edit, a move or the end of this object. The generation catches
    // the first two, and the weak pointer the last.
    const std::uint64_t generation = m_generation;
    const std::weak_ptr<EditorGeometry*> self = m_self;
    m_asked.push_back({location, length, runs, std::vector<std::optional<QRectF>>(runs.size()), 0, false});
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const auto answered = [self, generation, location, length, run, text](const AXResult<QRectF>& answer) {
            if (const auto alive = self.lock())
                (*alive)->rectAnswered(generation, location, length, run, answer, text);
        };
        const bool out = m_ax.requestBoundsForRange(m_element, {runs[run].location, runs[run].length}, text, answered);
        Asked& asked = m_asked.back();  // the port answers later, never within the request
        if (out) {
            ++asked.waiting;
        } else if (run == 0) {
            // The first request was refused, so nothing is out for this range and the entry must
            // go; left in place, it would make rects wait for replies that never come.
            m_asked.pop_back();
            return false;
        } else {
            // Some words are already asked, so their replies are awaited, but the range counts as
            // failed, since one word will have no place.
            asked.failed = true;
            break;
        }
    }
    if (m_asked.back().waiting == 0)
        m_asked.pop_back();
    return true;
}

void EditorGeometry::rectAnswered(std::uint64_t generation, qint64 location, qint64 length, std::size_t run,
                                  const AXResult<QRectF>& answer, const QString& text)
{
    // textEdited and forgetPlaces raise the number and empty m_asked, so this reply belongs to
    // offsets or places that no longer hold.
    if (generation != m_generation)
        return;
    const auto found = std::find_if(m_asked.begin(), m_asked.end(), ofRange(location, length));
    if (found == m_asked.end() || run >= found->answers.size())
        return;
    if (answer.ok())
        found->answers[run] = *answer;
    else
        found->failed = true;
    // Failed replies count down too. With three words out, waiting goes 2, 1, 0, and only the last
    // reply settles the range.
    if (--found->waiting > 0)
        return;
    // Taken out of m_asked before the signal, so that a redraw started by it does not find the
    // range still waiting.
    const Asked done = std::move(*found);
    m_asked.erase(found);
    // A word that cannot be placed leaves the range unplaced, as a synchronous read does (nor is it
    // drawn where it was seen before); it is asked again at a later redraw, not now (an app that
    // cannot place it would be asked without end).
    if (done.failed) {
        std::erase_if(m_rectsKept, ofRange(location, length));
        return;
    }
    // A font not known yet is a call to the app, and many answers can come in one turn: those are
    // read by the redraw, a few a turn, as the places asked there are.
    const bool fontsKnown = std::all_of(done.runs.begin(), done.runs.end(), [&](const Run& each) { return metricsKnown(each, text); });
    if (fontsKnown)
        keepAnswered(done, text);
    else
        m_answered.push_back({done, text});
    // Sent in both cases: the redraw either finds the rectangles kept or lets rects read the
    // missing fonts.
    Q_EMIT placesArrived();
}

// Needs a request without failures: each answer is dereferenced, and front() relies on askRects
// having refused a range without words.
const std::vector<QRectF>& EditorGeometry::keepAnswered(const Asked& done, const QString& text)
{
    std::vector<QRectF> runBoxes;
    for (std::size_t each = 0; each < done.runs.size(); ++each)
        runBoxes.push_back(underlineBox(done.runs[each], *done.answers[each], text));
    return keep(done.location, done.length, text, done.answers.front(), runBoxes);
}

// Checks for movement without waiting: the editor's frame and the first word of one kept range.
// True means the check is under way or settled, false that the app cannot be asked this way.
// m_frameKept must be set, which stillInPlace tests before calling.
bool EditorGeometry::askStillInPlace(const QString& text)
{
    const std::uint64_t generation = m_generation;
    const auto stillThere = [self = std::weak_ptr<EditorGeometry*>(m_self), generation](QRectF kept) {
        return [self, generation, kept](const AXResult<QRectF>& answer) {
            const auto alive = self.lock();
            if (!alive)
                return;
            // Counted down before the generation is looked at, for old replies too. Otherwise
            // m_checksOut would stay above 0 and stillInPlace would start no further check.
            --(*alive)->m_checksOut;
            if (!answer.ok() || *answer != kept)
                (*alive)->moved(generation);
        };
    };
    if (!m_ax.requestFrame(m_element, stillThere(*m_frameKept)))
        return false;
    ++m_checksOut;
    // One fresh range stands for all of them, as scrolling moves them together. Stale ones are due
    // to be read again and prove nothing.
    const auto first = std::find_if(m_rectsKept.begin(), m_rectsKept.end(),
                                    [](const KeptRects& kept) { return kept.firstRun.has_value() && !kept.stale; });
    if (!m_route || first == m_rectsKept.end())
        return true;
    const std::vector<Run> runs = wordRuns(first->location, first->length, text);
    // The kept range holds no word in this text, so its place cannot be confirmed and all places
    // are dropped.
    if (runs.empty()) {
        moved(generation);
        return true;
    }
    const AXRange word{runs.front().location, runs.front().length};
    // The frame alone does not show scrolling inside the editor, so a word is compared as well. It
    // is asked without waiting where the route and the offsets allow.
    if (*m_route == Route::ranges && !textSpace(text).editorIndex
        && m_ax.requestBoundsForRange(m_element, word, text, stillThere(*first->firstRun))) {
        ++m_checksOut;
        return true;
    }
    // The other routes, live offsets and a refused request are compared with a waiting read; a
    // word that can no longer be placed counts as moved.
    if (boundsByRoute(*m_route, word, text) != first->firstRun)
        moved(generation);
    return true;
}

// forgetPlaces raises the generation, so when both the frame and the word report a move, the
// second report does nothing.
void EditorGeometry::moved(std::uint64_t generation)
{
    if (generation != m_generation)
        return;
    forgetPlaces();
    Q_EMIT placesArrived();
}


// ---- Keeping what was read ----

void EditorGeometry::beginPass(const Clock& clock, std::chrono::milliseconds budget)
{
    // The clock is held by pointer until endPass, so it must live that long. The budget stops new
    // reads from starting; one already begun is finished.
    m_passClock = &clock;
    m_passEnds = clock.uptime() + budget;
    m_passCut = false;
}

// Returns whether rects put off a range since beginPass, and resets the mark for the next pass.
bool EditorGeometry::endPass()
{
    m_passClock = nullptr;
    return std::exchange(m_passCut, false);
}

std::optional<QRectF> EditorGeometry::frame()
{
    // A failed read leaves nothing kept, so the next call asks the app again.
    if (!m_frameKept)
        m_frameKept = axFrame(m_ax, m_element);
    return m_frameKept;
}

// Drops what depends on position. The route, leaves and fonts stay, because they depend on the
// text. m_checksOut stays as well, since replies already under way still count it down.
void EditorGeometry::forgetPlaces()
{
    ++m_generation;
    m_asked.clear();
    m_answered.clear();
    m_frameKept.reset();
    m_visibleKept.reset();
    m_rectsKept.clear();
}

// Carries what was read over to the edited text. It has to get the text before the edit, because
// the offsets and the removed part are counted in that one.
void EditorGeometry::textEdited(const QString& oldText, qint64 location, qint64 removed, QStringView inserted)
{
    ++m_generation;
    m_asked.clear();
    m_answered.clear();
    shiftFonts(oldText, location, removed, inserted);
    const QStringView gone = QStringView(oldText).mid(location, removed);
    const bool lineBreak =
        std::any_of(gone.begin(), gone.end(), isLineBreakUnit) || std::any_of(inserted.begin(), inserted.end(), isLineBreakUnit);
    // A line break can change the editor's own height, so its frame and visible part are read
    // again; an edit within a line leaves them.
    if (lineBreak) {
        m_frameKept.reset();
        m_visibleKept.reset();
    }
    // The words the edit changed are gone; those it may have moved are kept as seen, to be read
    // again (see rects), at their offsets in the edited text.
    const qint64 shift = inserted.size() - removed;
    std::erase_if(m_rectsKept, [&](KeptRects& kept) {
        // Text of paragraphs that end before the edit does not move when no line break is
        // involved, so these rectangles stay fresh.
        if (!lineBreak && kept.paragraphEnd < location)
            return false;
        const qint64 end = kept.location + kept.length;
        // A pure insertion touches a range only from strictly inside: for a range from 4 to 9,
        // inserting at 6 drops it, while at 4 or 9 it is kept. A removal touches every range it
        // overlaps.
        const bool touched = removed > 0 ? kept.location < location + removed && end > location : kept.location < location && end > location;
        if (touched)
            return true;
        // Removing 3 units at 10 and inserting 5 gives a shift of 2, so a range at 20 is now at
        // 22. Ranges before the edit keep their offset.
        if (kept.location >= location + removed)
            kept.location += shift;
        if (kept.paragraphEnd >= location)
            kept.paragraphEnd += shift;
        kept.stale = true;
        return false;
    });
}

// False tells that the kept places no longer hold or that none are known. When the check runs
// without waiting, true is provisional: a reply that differs calls moved, which drops the places
// and signals.
bool EditorGeometry::stillInPlace(const QString& text)
{
    if (!m_frameKept)
        return false;
    // The last check's answers are awaited first: one check out at a time.
    if (m_checksOut > 0 || askStillInPlace(text))
        return true;
    if (axFrame(m_ax, m_element) != m_frameKept)
        return false;
    if (!m_route)
        return true;
    // The loop ends at the first fresh range with a known first word, so at most one word is read.
    for (const KeptRects& kept : m_rectsKept) {
        if (!kept.firstRun || kept.stale)
            continue;
        const std::vector<Run> runs = wordRuns(kept.location, kept.length, text);
        return !runs.empty() && boundsByRoute(*m_route, {runs.front().location, runs.front().length}, text) == kept.firstRun;
    }
    return true;
}

// Describes the character before the caret: its box, font and colour. At location 0 there is none;
// at 7 the unit at 6 is read. The box is read anew, not taken from the kept rectangles.
std::optional<EditorGeometry::CaretSpot> EditorGeometry::caretSpot(qint64 location, const QString& text)
{
    if (!m_route || location < 1)
        return std::nullopt;
    const auto frame = axFrame(m_ax, m_element);
    if (!frame)
        return std::nullopt;
    const AXRange unit{location - 1, 1};
    const auto rect = boundsByRoute(*m_route, unit, text);
    // A box outside the editor's surroundings belongs to a caret scrolled out of view, so no spot
    // is given. The negated test also turns away a height that is not a number.
    if (!rect || !(rect->height() > 0) || !plausible(*rect, *frame))
        return std::nullopt;
    const auto attributed = attributedText(unit, text);
    std::optional<QColor> colour;
    if (attributed && !attributed->string.isEmpty()) {
        // The colour is optional: without a valid one the spot is still given.
        const QVariant value = attributed->attributes.value(QStringLiteral("AXForegroundColor"));
        if (value.canConvert<QColor>() && value.value<QColor>().isValid())
            colour = value.value<QColor>();
    }
    return CaretSpot{*rect, fontInLine(attributed, rect->height()), colour};
}

std::optional<QFont> EditorGeometry::fontInLine(const std::optional<AXAttributedString>& string, qreal lineHeight)
{
    auto named = font(string, true);
    if (!named)
        return std::nullopt;
    // The box is the line the app draws the character in, at the app's zoom and scale, while the
    // size it names may be in another unit: the family at the size whose line fills the box, never
    // below the size named nor far above it.
    QFont probe = *named;
    probe.setPixelSize(100);
    const qreal linePerPixel = QFontMetricsF(probe).height() / 100;
    if (linePerPixel > 0 && lineHeight > 0) {
        const int namedSize = named->pixelSize();
        // If the family's line is 120 high at 100 pixels, the ratio is 1.2, and a box 24 high
        // gives 20 pixels. With a named size of 13 the bounds are 13 and 52, so 20 stands; a box
        // 12 high would give 10 and is raised to 13.
        named->setPixelSize(std::clamp(qRound(lineHeight / linePerPixel), namedSize, 4 * namedSize));
    }
    return named;
}

// ---- Fonts ----

std::optional<AXAttributedString> EditorGeometry::attributedText(AXRange range, const QString& text)
{
    // On the leaves route this uses the list leafBounds built last, so the range has to be placed
    // for the same text first, as rects and caretSpot do.
    if (!m_route)
        return std::nullopt;
    const auto attributedOf = [&](const AXElement& element, AXRange asked) -> std::optional<AXAttributedString> {
        const auto value = m_ax.copyParameterizedAttribute(element, AXParameterizedAttribute::attributedStringForRange, asked);
        if (!value)
            return std::nullopt;
        if (const auto* string = value->get<AXAttributedString>())
            return *string;
        return std::nullopt;
    };
    switch (*m_route) {
    case Route::ranges: return attributedOf(m_element, liveRange(range, text));
    case Route::leaves:
        for (const Leaf& leaf : m_leaves) {
            const qint64 leafEnd = leaf.range.location + leaf.range.length;
            // The range is cut at its leaf's end as in leafBounds, so the font is read from the
            // same characters as the box.
            if (leaf.range.location <= range.location && range.location < leafEnd)
                return attributedOf(
                    leaf.element,
                    {range.location - leaf.range.location, std::min(leafEnd, range.location + range.length) - range.location});
        }
        return std::nullopt;
    case Route::markers: return std::nullopt;
    }
    return std::nullopt;
}

// Makes a font from the family and size the app names. With generic false, a family that is not
// installed gives none, so that underlines are not set by the metrics of a substitute; the caret's
// font accepts the generic names.
std::optional<QFont> EditorGeometry::font(const std::optional<AXAttributedString>& string, bool generic)
{
    // Fonts need the GUI application; without one there is no font to know.
    if (!string || string->string.isEmpty() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return std::nullopt;
    const QVariantMap attributes = string->attributes.value(QStringLiteral("AXFont")).toMap();
    bool sized = false;
    const double size = attributes.value(QStringLiteral("AXFontSize")).toDouble(&sized);
    const QVariant name = attributes.value(QStringLiteral("AXFontName"));
    // The negated test also rejects a size that is not a number.
    if (!sized || !(size > 0) || name.typeId() != QMetaType::QString)
        return std::nullopt;
    // The lookup in the font database is remembered per name, since runs of one editor tend to
    // share a few families.
    auto known = m_families.constFind(name.toString());
    if (known == m_families.cend())
        known = m_families.insert(name.toString(), QFontDatabase::hasFamily(name.toString()));
    // GTK editors name the desktop's generic families, which the font configuration resolves.
    static const QHash<QString, QFont::StyleHint> genericFamilies{
        {u"monospace"_qs, QFont::Monospace}, {u"sans"_qs, QFont::SansSerif}, {u"sans-serif"_qs, QFont::SansSerif},
        {u"serif"_qs, QFont::Serif}};
    const auto hint = generic ? genericFamilies.constFind(name.toString().toLower()) : genericFamilies.cend();
    if (!*known && hint == genericFamilies.cend())
        return std::nullopt;
    QFont made(name.toString());
    if (!*known)
        made.setStyleHint(*hint);
    // A size such as 0.3 rounds to 0, which Qt does not accept as a pixel size, so 1 is the least.
    made.setPixelSize(std::max(1, qRound(size)));
    return made;
}

void EditorGeometry::shiftFonts(const QString& oldText, qint64 location, qint64 removed, QStringView inserted)
{
    // A run's font moves with its text: only the runs the edit touched are read again (each read
    // is a call to the app, and a slow one answers in tens of milliseconds).
    if (m_fontsText != oldText)
        return;
    const qint64 shift = inserted.size() - removed;
    QHash<QPair<qint64, qint64>, std::optional<Metrics>> shifted;
    for (auto kept = m_fonts.cbegin(); kept != m_fonts.cend(); ++kept) {
        const auto [start, length] = kept.key();
        // Both tests are strict, because a run that borders the edit may have grown. Inserting a
        // letter at 2 in "ab cd" drops the run {0,2}, now part of a longer word, and moves {3,2}
        // to {4,2}.
        if (start + length < location)
            shifted.insert(kept.key(), kept.value());
        else if (start > location + removed)
            shifted.insert({start + shift, length}, kept.value());
    }
    m_fonts = std::move(shifted);
    // The text is edited in step with the offsets. If it did not equal the text passed to
    // runMetrics next, all the moved fonts would be cleared there.
    QString edited = oldText;
    edited.replace(location, removed, inserted.toString());
    m_fontsText = std::move(edited);
}

// A run whose font could not be read is stored as well and counts as known, so it holds nothing
// up.
bool EditorGeometry::metricsKnown(const Run& run, const QString& text) const
{
    return m_fontsText == text && m_fonts.contains({run.location, run.length});
}

std::optional<EditorGeometry::Metrics> EditorGeometry::runMetrics(const Run& run, const QString& text)
{
    // The offsets in the keys mean something for one text only, so another text empties the store.
    if (m_fontsText != text) {
        m_fonts.clear();
        m_fontsText = text;
    }
    const QPair<qint64, qint64> key{run.location, run.length};
    if (const auto found = m_fonts.constFind(key); found != m_fonts.cend())
        return *found;
    std::optional<Metrics> metrics;
    if (const auto runFont = font(attributedText({run.location, run.length}, text))) {
        const QFontMetricsF measured(*runFont);
        metrics = Metrics{measured.ascent(), measured.descent()};
    }
    // Stored also when there is no font, so that an app that names none is not asked again for
    // this run at each redraw.
    m_fonts.insert(key, metrics);
    return metrics;
}

// ---- Visible frame and nearby controls ----

std::vector<AXElement> EditorGeometry::clipAncestors()
{
    // Collects the scroll areas above the editor and the window that holds them, from the inside
    // out. The climb ends at the window, at a missing parent or after 24 ancestors.
    std::vector<AXElement> clips;
    auto ancestor = axElementAttribute(m_ax, m_element, AXAttribute::parent);
    for (int examined = 0; ancestor && examined < clipAncestorsMax; ++examined) {
        m_ax.setMessagingTimeout(*ancestor, childTimeout);
        const auto role = textValue(m_ax.copyAttribute(*ancestor, AXAttribute::role));
        if (role == u"AXScrollArea" || role == AXRole::window) {
            clips.push_back(*ancestor);
            if (role == AXRole::window)
                break;
        }
        ancestor = axElementAttribute(m_ax, *ancestor, AXAttribute::parent);
    }
    return clips;
}

std::optional<QRectF> EditorGeometry::visibleFrame()
{
    // None is not kept, so an editor out of sight or unreadable is looked at again at the next
    // call.
    if (!m_visibleKept)
        m_visibleKept = readVisibleFrame();
    return m_visibleKept;
}

std::optional<QRectF> EditorGeometry::readVisibleFrame()
{
    const auto frame = this->frame();
    if (!frame)
        return std::nullopt;
    // The climb asks the app for every level: done once for the editor, not once a session.
    if (!m_clips && m_controlsMet != nullptr)
        m_clips = m_controlsMet->clipsOf(m_element.identity());
    if (!m_clips) {
        m_clips = clipAncestors();
        // A climb cut short by an app that stopped answering is not kept past the session.
        if (m_controlsMet != nullptr && m_ax.isAnswering(m_element))
            if (const auto process = m_ax.processIdentifier(m_element); process.ok())
                m_controlsMet->keepClips(m_element.identity(), *process, *m_clips);
    }
    // The list of clipping elements is kept, but their frames are read each time, as they can move
    // or change size. One that gives no frame is passed over and does not narrow the result.
    QRectF visible = *frame;
    for (const AXElement& clip : *m_clips) {
        if (const auto clipFrame = axFrame(m_ax, clip))
            visible = visible.intersected(*clipFrame);
    }
    // An editor clipped away entirely gives none, the same as one whose frame cannot be read.
    if (visible.isNull() || visible.isEmpty())
        return std::nullopt;
    return visible;
}

std::vector<QRectF> EditorGeometry::clipFrames()
{
    const auto frame = this->frame();
    if (!frame)
        return {};
    // The controls hold for one frame of the editor: once it moves or changes size, they are
    // looked up or searched again.
    if (m_controlsRead && m_controlsRead->editor == *frame)
        return m_controlsRead->controls;
    // The walk over the editor's surroundings asks the app for up to two hundred elements.
    if (m_controlsMet != nullptr) {
        if (auto before = m_controlsMet->find(m_element.identity(), *frame)) {
            m_controlsRead = ControlsRead{*frame, std::move(*before)};
            return m_controlsRead->controls;
        }
    }
    m_controlsRead = ControlsRead{*frame, findControls(*frame)};
    if (m_controlsMet != nullptr)
        m_controlsMet->keep(m_element.identity(), *frame, m_controlsRead->controls);
    return m_controlsRead->controls;
}

// Climbs from the editor to an ancestor that takes in its close surroundings, then searches down
// from there, level by level, for the frames of controls within reach.
std::vector<QRectF> EditorGeometry::findControls(const QRectF& editorFrame)
{
    static const QSet<QString> controlRoles{
        QStringLiteral("AXButton"),      QStringLiteral("AXLink"),       QStringLiteral("AXImage"),
        QStringLiteral("AXMenuItem"),    QStringLiteral("AXMenuButton"), QStringLiteral("AXCheckBox"),
        QStringLiteral("AXRadioButton"), QStringLiteral("AXComboBox"),   QStringLiteral("AXPopUpButton"),
    };
    const QRectF area = grown(editorFrame, controlsReach);
    AXElement root = m_element;
    std::vector<AXElement> passed;
    for (int step = 0; step < controlsClimbMax; ++step) {
        const auto parent = axElementAttribute(m_ax, root, AXAttribute::parent);
        if (!parent)
            break;
        // A window ends the climb and becomes the root whatever its size; the search is then held
        // in by the area and the limit on visits.
        if (axRole(m_ax, *parent) == AXRole::window) {
            m_ax.setMessagingTimeout(*parent, childTimeout);
            root = *parent;
            break;
        }
        const auto parentFrame = axFrame(m_ax, *parent);
        // For an editor 100 high the area is 196 high, and the climb stops below a parent taller
        // than that, which would bring in much that is not near the editor.
        if (!parentFrame || parentFrame->height() > area.height())
            break;
        m_ax.setMessagingTimeout(*parent, childTimeout);
        passed.push_back(*parent);
        root = *parent;
    }
    std::vector<QRectF> found;
    std::vector<AXElement> queue{root};
    int examined = 0;
    // The limit is tested between parents, so the children of the one being read are all examined.
    for (std::size_t next = 0; next < queue.size() && examined <= controlsVisitMax; ++next) {
        const AXElement current = queue[next];
        for (const AXElement& child : axChildrenAttribute(m_ax, current, AXAttribute::children)) {
            // The editor's own content is left out; its links and images are not controls beside
            // it.
            if (child == m_element)
                continue;
            ++examined;
            m_ax.setMessagingTimeout(child, childTimeout);
            const auto childFrame = axFrame(m_ax, child);
            // A child known to lie outside the area is dropped together with everything below it.
            if (childFrame && !childFrame->intersects(area))
                continue;
            // An element without a frame cannot be judged, and an ancestor passed on the climb
            // holds the editor itself, so both are searched further and not taken as controls.
            if (!childFrame || std::find(passed.begin(), passed.end(), child) != passed.end()) {
                queue.push_back(child);
                continue;
            }
            const auto role = axRole(m_ax, child);
            // Small elements count whatever their role, since icons often have none that says so.
            // What is found is not searched further, so an image inside a button adds no second
            // frame.
            if ((role && controlRoles.contains(*role))
                || (childFrame->width() <= smallElementSide && childFrame->height() <= smallElementSide)) {
                found.push_back(*childFrame);
                continue;
            }
            queue.push_back(child);
        }
    }
    return found;
}
