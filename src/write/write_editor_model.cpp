/*
 * Turns each text change into one replaced region and uses it to keep rows, edit marks and cached
 * answers in step with the draft. A change enters through setText or editText, which raise the
 * revision, drop the cached answers it reaches (forgetEditedStarts), then let followTextChange
 * inform Auto-check and move the rows. The text lives either in m_text or in a lent document, so
 * readers go through text(), textIn() and textLength(). The length hints read only as much of the
 * draft's start as they need and remember what they read.
 */
#include "write/write_editor_model.h"

#include "common/icu_text.h"
#include "common/logging.h"
#include "model/check_size_limits.h"
#include "model/check_targets.h"
#include "model/content_blocks.h"
#include "model/language_names.h"
#include "review/suggestion_diff.h"
#include "write/auto_check.h"

#include <cmath>

PARLAVENT_LOGGER(lcManualInput, "ManualInputViewModel")

namespace {
constexpr qint64 tokenCap = 5000;
constexpr double replyBudget = 8192;
// How much text after a sentence's end tells where it ends (closing marks, spaces, the next word).
constexpr qsizetype sentenceLookahead = 1024;
// The header writes this constant out with plain numbers because tokenCap and sentenceLookahead
// are local to this file; changing one side alone stops the build here.
static_assert(ManualInputViewModel::firstCheckReads == 2 * (tokenCap + 1) + 1024 + sentenceLookahead);

// The reply estimate of a check of `length` units over `blocks` pieces (sentences or started
// blocks of 80 units); `whole` counts one element per variation instead.
double replyEstimate(qint64 length, qint64 blocks, bool whole, qint64 variations, double rate)
{
    // With a rate of 4, 4000 units give 1000 tokens, raised to 1150. Ten blocks then make 1150 +
    // 250 = 1400, while three whole variations make (1150 + 25) * 3 = 3525.
    const double own = std::ceil(double(length) / rate) * 1.15;
    return whole ? (own + 25) * double(variations) : own + 25.0 * double(blocks);
}
}  // namespace

std::optional<SuggestionRange> carriedRange(const TextChange& change, const SuggestionRange& range)
{
    // A range that ends exactly where the change starts stays as it is, so typing right after a
    // suggestion does not make it stale.
    if (range.location + range.length <= change.location)
        return range;
    // The range starts before the removed span ends, so the change overlaps it. A pure insertion
    // at the range's own start passes this test and moves the range instead.
    if (range.location < change.location + change.removed)
        return std::nullopt;
    // For example, a range at 10 behind a change at 4 that removes 2 units and inserts 5 moves to
    // 13.
    return SuggestionRange{range.location + change.inserted - change.removed, range.length};
}

ManualInputViewModel::ManualInputViewModel(const QString& text, ManualInputServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_text(text), m_reportSends(lcManualInput), m_sourceReads(lcManualInput),
      m_checks(lcManualInput)
{
}

// Defined here because the header only declares DraftTypingMarks, and the unique_ptr that owns it
// needs the complete type to delete it.
ManualInputViewModel::~ManualInputViewModel() = default;

QString ManualInputViewModel::openedAnnouncement()
{
    static const QString text = tr("Write opened. Type or paste text, then choose Check draft.");
    return text;
}

QString ManualInputViewModel::textIn(Range range) const
{
    return m_document ? m_document->textIn(range) : draft_text::textIn(m_text, range);
}

qsizetype ManualInputViewModel::lineStartAt(qsizetype position) const
{
    return m_document ? m_document->lineStartAt(position) : draft_text::lineStartAt(m_text, position);
}

// Switches where the text is read from without counting as an edit: no signal, no new revision,
// and the cached answers stay. The document lent must therefore hold the same text as the model at
// that moment.
void ManualInputViewModel::readTextFrom(const DraftTextReader* document)
{
    // The document being given back must still be alive here, since its text is copied out of it
    // below.
    if (document == m_document)
        return;
    // The document going, the text stays here.
    if (!document)
        m_text = m_document->text();
    else
        m_text = QString();
    m_document = document;
}

void ManualInputViewModel::setText(const QString& text)
{
    // Taken before m_document is cleared, because text() may still be reading from that document.
    const QString before = this->text();
    if (text == before)
        return;
    const std::optional<TextChange> change = InlineIssue::changedSpan(before, text);
    // A text of the model's own: the editor's document shows it once the editor has reloaded.
    m_document = nullptr;
    m_text = text;
    ++m_textRevision;
    m_lastEditFrom = change ? std::optional(change->location) : std::nullopt;
    // A change without a known place is passed on as none: the cached answers then count it as an
    // edit at 0, and followTextChange leaves the rows where they are.
    forgetEditedStarts(change);
    followTextChange(change);
    Q_EMIT draftTextChanged();
}

// `range` is in offsets of the text before the edit, whichever side holds the text. A range
// outside that text is ignored without a signal.
void ManualInputViewModel::editText(Range range, const QString& replacement)
{
    if (m_document) {
        // The document holds the change already, told with only the units that changed.
        const qsizetype before = m_document->textLength() - replacement.size() + range.length;
        // The old length is worked out backwards: a document of 103 units after 2 were replaced by
        // 5 had 100 before, and the range is checked against those 100.
        if (range.location < 0 || range.length < 0 || range.end() > before || (range.length == 0 && replacement.isEmpty()))
            return;
        ++m_textRevision;
        const TextChange change{range.location, range.length, replacement.size()};
        m_lastEditFrom = change.location;
        forgetEditedStarts(change);
        Q_EMIT draftTextChanged();
        followTextChange(change);
        return;
    }
    if (range.location < 0 || range.length < 0 || range.end() > m_text.size())
        return;
    // Only the units that really change count, as a comparison of the two texts would find them
    // (a change of formats alone changes nothing).
    const qsizetype most = std::min(range.length, replacement.size());
    // Replacing "cat" by "cart" matches "ca" as head and "t" as tail, which leaves a pure
    // insertion of one unit. Rows that only touch the unchanged letters are then spared.
    qsizetype head = 0;
    while (head < most && m_text[range.location + head] == replacement[head])
        ++head;
    // The tail may use only what the head left over, otherwise repeated letters would count twice:
    // for "aa" becoming "aaa" the head takes both old units and the tail none.
    qsizetype tail = 0;
    while (tail < most - head && m_text[range.end() - 1 - tail] == replacement[replacement.size() - 1 - tail])
        ++tail;
    const TextChange change{range.location + head, range.length - head - tail, replacement.size() - head - tail};
    if (change.removed == 0 && change.inserted == 0)
        return;
    m_text.replace(change.location, change.removed, replacement.constData() + head, change.inserted);
    ++m_textRevision;
    m_lastEditFrom = change.location;
    forgetEditedStarts(change);
    // Sent before the rows are moved below, so a listener that reads the rows here still gets
    // their ranges from before the edit.
    Q_EMIT draftTextChanged();
    followTextChange(change);
}

void ManualInputViewModel::forgetEditedStarts(const std::optional<TextChange>& change)
{
    const qsizetype from = change ? change->location : 0;
    // The lookahead is added because the cut of a start was chosen by also seeing the units behind
    // it; an edit there could move the character boundary. An edit ahead of the text counts too.
    if (m_lastCount && from < m_lastCount->location + m_lastCount->text.size() + countLookahead)
        m_lastCount.reset();
    if (m_lastFirstCheck) {
        // A length of -1 means the text was longer than what is read, so the whole read stretch
        // counts. For a shorter text, an edit at its very end keeps the entry, but the new length
        // no longer matches its key.
        const FirstCheck& read = m_lastFirstCheck->first;
        if (from < read.location + (read.length < 0 ? firstCheckReads : read.length))
            m_lastFirstCheck.reset();
    }
    if (m_lastHoldsWords && from < m_lastHoldsWords->reach)
        m_lastHoldsWords.reset();
}

// Runs after the text and revision are updated, since Auto-check is handed the new text. Without a
// placed change, only Auto-check follows it and the rows stay put.
void ManualInputViewModel::followTextChange(const std::optional<TextChange>& change)
{
    Q_EMIT changed();
    // Auto-check keeps nothing of a text past its limit: a key there reads none of it.
    if (m_typingMarks) {
        // The length is asked first because text() builds the whole string from a lent document,
        // which would be costly on each key in a long draft.
        if (const qsizetype length = textLength(); length > DraftTypingMarks::textLimit)
            m_typingMarks->textPastLimit(length);
        else
            m_typingMarks->textDidChange(text());
    }
    if (!m_isApplyingInternalPatch && change) {
        // With Auto-check on, the first edit after a check that showed nothing hands the draft
        // back to it.
        if (m_typingMarks && m_hasChecked && !m_reporter && (m_displayState.isEmpty() || m_displayState.isFailure()))
            clearCheck();
        // Runs after the possible clearCheck above, so the edit that ends an empty or failed check
        // leaves no edited range behind.
        shiftForEdit(*change);
        if (m_arrival && m_arrival->kind != DraftArrival::Kind::pasteToTranslate)
            assign(m_arrival, std::optional<DraftArrival>());
    }
}

// Carries the rows, the edited ranges and the waiting reply through one edit. Suggestions and row
// IDs are parallel lists, so index i must mean the same row in both.
void ManualInputViewModel::shiftForEdit(const TextChange& change)
{
    // Recorded in the order made, because each edit's offsets are those of the text left by the
    // edit before it.
    if (m_awaitingReply)
        m_editsSinceSent.push_back(change);
    bool moved = false;
    for (std::size_t i = 0; i < m_suggestions.size(); ++i) {
        // A stale row's range is still moved by later edits, but nothing here takes its ID out of
        // the stale set again.
        if (const auto range = carriedRange(change, m_suggestions[i].range)) {
            moved = moved || *range != m_suggestions[i].range;
            m_suggestions[i].range = *range;
        } else if (!m_staleRowIDs.contains(m_rowIDs[i])) {
            m_staleRowIDs.insert(m_rowIDs[i]);
            moved = true;
        }
    }
    if (moved)
        Q_EMIT changed();
    if (!m_hasChecked)
        return;
    std::vector<Range> edited;
    // The moved case is tested first, so an insertion exactly at a range's start pushes it along.
    // An insertion exactly at its end leaves it unchanged, and the new units become a range of
    // their own.
    for (const Range& range : m_editedRanges) {
        if (range.location >= change.location + change.removed)
            edited.push_back({range.location + change.inserted - change.removed, range.length});
        else if (range.end() <= change.location)
            edited.push_back(range);
    }
    // A pure deletion adds no range. New ranges go to the end of the list, so it is not sorted by
    // position.
    if (change.inserted >= 1)
        edited.push_back({change.location, change.inserted});
    assign(m_editedRanges, edited);
}

void ManualInputViewModel::setImages(const Images& images)
{
    if (images == m_images)
        return;
    m_images = images;
    Q_EMIT changed();
    Q_EMIT draftTextChanged();
}

void ManualInputViewModel::setSelection(Range selection)
{
    assign(m_selection, selection);
    // Passed on even when the selection is the same as before, unlike the changed signal, which
    // assign sends only for a new value.
    if (m_typingMarks)
        m_typingMarks->setCaret(SuggestionRange{selection.location, selection.length});
}

void ManualInputViewModel::setMarkdown(bool markdown)
{
    assign(m_isMarkdown, markdown);
    if (m_typingMarks)
        m_typingMarks->setMarkdown(markdown);
}

// Replaces the current engine; null turns Auto-check off for this model.
void ManualInputViewModel::setTypingMarks(std::unique_ptr<DraftTypingMarks> marks)
{
    m_typingMarks = std::move(marks);
    if (m_typingMarks) {
        // The Markdown flag may have been set before the engine existed, and setMarkdown reaches
        // only an engine already installed.
        m_typingMarks->setMarkdown(m_isMarkdown);
        AutoCheckCards& cards = m_typingMarks->cards();
        QPointer<ManualInputViewModel> self(this);
        // Skipping is the engine's own (it hears its cards).
        connect(&cards, &AutoCheckCards::acceptRequested, this, &ManualInputViewModel::acceptTypingIssue);
        // Without this service the request is left unconnected, so the cards get no answer to it.
        // With it, the outcome goes straight back to the cards.
        if (const auto add = m_services.addToDictionary)
            connect(&cards, &AutoCheckCards::addToDictionaryRequested, this, [add, &cards](const InlineIssue& issue) {
                cards.answerDictionaryAdd(add(issue.original));
            });
        connect(&cards, &AutoCheckCards::undoAddRequested, this, [remove = m_services.removeFromDictionary](const QString& word) {
            if (remove)
                remove(word);
        });
        connect(&cards, &AutoCheckCards::changed, this, &ManualInputViewModel::changed);
    }
    Q_EMIT changed();
}

bool ManualInputViewModel::showsTypingCards() const
{
    return !m_hasChecked && m_typingMarks && (!m_typingMarks->cards().issues().empty() || m_typingMarks->cards().added());
}

std::vector<InlineIssue> ManualInputViewModel::typingIssues() const
{
    return m_typingMarks ? m_typingMarks->cards().issues() : std::vector<InlineIssue>();
}

// Checks that the text under the issue is still the one it was found in before writing over it,
// since an edit may have come in between.
void ManualInputViewModel::acceptTypingIssue(const InlineIssue& issue)
{
    if (!m_typingMarks)
        return;
    const Range range{issue.range.location, issue.range.length};
    // The bound is tested first so that textIn is not asked for units past the end.
    if (range.end() > textLength() || textIn(range) != issue.original) {
        m_typingMarks->dropStale(issue);
        return;
    }
    // Told before the text changes, because the replacement comes back to the engine through
    // followTextChange.
    m_typingMarks->didAccept(issue);
    // The editor's route keeps the edit undoable. When it is not installed or refuses, the model
    // writes the text itself, and setText then stops reading from a lent document.
    if (!replaceText || !replaceText(range, issue.replacement))
        setText(text().replace(range.location, range.length, issue.replacement));
}

void ManualInputViewModel::setProfile(const std::optional<QUuid>& id)
{
    if (id == m_profileID)
        return;
    m_profileID = id;
    Q_EMIT changed();
    Q_EMIT draftProfileChanged();
}

void ManualInputViewModel::clearRows()
{
    setReporter(nullptr);
    assign(m_suggestions, {});
    assign(m_rowIDs, {});
    assign(m_rowSpans, {});
    assign(m_staleRowIDs, {});
}

void ManualInputViewModel::clearCheck()
{
    // Cancelled before anything is emptied, so a late reply cannot fill the rows again.
    cancelCheck();
    clearRows();
    assign(m_hasChecked, false);
    assign(m_editedRanges, {});
    assign(m_leftOutCount, qint64(0));
    assign(m_displayState, SuggestionsDisplayState::empty(0));
}

bool ManualInputViewModel::hasUsableSelection() const
{
    // A length of 0 is only a caret. The end is compared with the current length because the
    // selection is stored apart from the text and may lie past the end after a shortening edit;
    // the whole text is then checked.
    return m_selection.length >= 1 && m_selection.location >= 0 && m_selection.end() <= textLength();
}

ManualInputViewModel::Range ManualInputViewModel::rangeToCheck() const
{
    return hasUsableSelection() ? m_selection : Range{0, textLength()};
}

QString ManualInputViewModel::textToCheck() const
{
    return hasUsableSelection() ? textIn(m_selection) : text();
}

bool ManualInputViewModel::textToCheckHoldsWords() const
{
    // Read by growing stretches: a draft that starts with words is read no further, and read again
    // only once an edit reaches what was read.
    const Range range = rangeToCheck();
    // A yes holds for any range with the same start that still covers what was read; a no holds
    // only for the very same range, as a longer one could add words.
    if (const auto& last = m_lastHoldsWords; last && last->range.location == range.location &&
                                               (last->answer ? range.end() >= last->reach : last->range == range))
        return last->answer;
    // Stored as a no for the whole range up front; the loop replaces it at the first stretch with
    // a word. The stretches start at 0, 4096, 12288 and so on, each twice as long as the one
    // before.
    m_lastHoldsWords = HoldsWords{range, range.end(), false};
    for (qsizetype read = 0, stretch = 4'096; read < range.length; read += stretch, stretch *= 2) {
        const QString piece = textIn({range.location + read, std::min(stretch, range.length - read)});
        if (std::any_of(piece.cbegin(), piece.cend(), [](QChar c) { return !c.isSpace(); })) {
            m_lastHoldsWords = HoldsWords{range, range.location + read + piece.size(), true};
            return true;
        }
    }
    return false;
}

std::optional<ManualInputViewModel::Range> ManualInputViewModel::rangeToRead() const
{
    // Image lines are taken out first, so a selection of nothing but images falls back to the
    // whole text, and a draft of only images gives none.
    const auto holdsText = [this](Range range) {
        return !Draft::removingImageLines(textIn(range)).trimmed().isEmpty();
    };
    if (hasUsableSelection() && holdsText(m_selection))
        return m_selection;
    const Range whole{0, textLength()};
    if (holdsText(whole))
        return whole;
    return std::nullopt;
}

WritingProfile ManualInputViewModel::profile() const
{
    // This service must be set: unlike the dictionary and language services it is called without a
    // test, and an empty std::function throws.
    return m_services.profile(m_profileID);
}

QString ManualInputViewModel::checkLanguage() const
{
    const QStringList languages = m_services.preferredLanguages ? m_services.preferredLanguages() : QStringList();
    return firstLanguage(QString(), languages).value_or(QStringLiteral("en"));
}

qint64 ManualInputViewModel::maxCheckChars(bool whole, qint64 variations, const std::optional<QString>& language)
{
    return replyBudgetTextLimit(whole, variations, language);
}

ManualInputViewModel::Count ManualInputViewModel::count()
{
    const Range checked = rangeToCheck();
    const auto start = [&](qsizetype length) { return textIn({checked.location, std::min(length, checked.length)}); };
    const SuggestionSteeringContext steering = profile().steeringContext();
    // For an answer by start, any text longer than that start will do, as more text cannot bring
    // it back under the cap. An answer from the whole text needs the same length.
    const qint64 variations = steering.variationCount();
    // The last answer holds until an edit reaches the start it read (forgetEditedStarts).
    if (m_lastCount && m_lastCount->variations == variations && m_lastCount->location == checked.location &&
        (m_lastCount->byStart ? checked.length > m_lastCount->text.size() : checked.length == m_lastCount->text.size()))
        return *m_lastCount;
    const bool whole = steering.replacementScope() == ReplacementScope::wholeSelection;
    const QString language = checkLanguage();
    const qint64 maxChars = maxCheckChars(whole, variations, language);
    // Starts of growing length until one holds more tokens than one check takes: the text is then
    // over the limit whatever follows, and the limit is what its start gives. A draft of many
    // megabytes is read no further than a check could take. What the start cannot decide is read
    // whole.
    for (qsizetype length = countStart; length < checked.length; length *= 2) {
        // Cut at a character boundary, seen with what follows the cut.
        const QString around = start(length + countLookahead);
        const QString head = around.left(icu_text::graphemeBoundaryAtOrBefore(around, length));
        const qint64 tokens = estimatedTokenCount(CheckTargets::plainText(head, whole, false));
        if (tokens > tokenCap) {
            // The limit scales the start down to the cap: 16384 units estimated at 8192 tokens
            // give 16384 * 5000 / 8192 = 10000 units, unless the reply budget allows less.
            m_lastCount = Count{head, checked.location, true, variations, std::min(maxChars, qint64(head.size()) * tokenCap / tokens), true};
            return *m_lastCount;
        }
    }
    const QString text = start(checked.length);
    const qint64 tokens = estimatedTokenCount(CheckTargets::plainText(text, whole, false));
    // A text without tokens takes the cap itself as its limit, which avoids dividing by zero.
    // Otherwise 3000 units of 750 tokens give room for 20000.
    const qint64 cap = tokens == 0 ? tokenCap : qint64(text.size()) * tokenCap / tokens;
    // The reply can be too large even when the tokens fit, so the size limit is asked as well.
    const bool over = tokens > tokenCap || CheckTargets::sizeLimit(text, whole, variations, false, language).has_value();
    m_lastCount = Count{text, checked.location, false, variations, std::min(maxChars, cap), over};
    return *m_lastCount;
}

qint64 ManualInputViewModel::firstCheckLength() const
{
    const Range checked = rangeToCheck();
    const SuggestionSteeringContext steering = profile().steeringContext();
    const bool whole = steering.replacementScope() == ReplacementScope::wholeSelection;
    const double rate = charsPerToken(checkLanguage());
    // Only the start is read (the token budget runs out within firstCheckReads units): the answer
    // for a longer text holds until an edit reaches that start (forgetEditedStarts), so that a key
    // past it reads nothing.
    const qsizetype reads = firstCheckReads;
    // Texts longer than the read stretch share the length -1, so typing at the far end of a long
    // draft still finds the stored answer.
    const FirstCheck key{checked.location, checked.length > reads ? -1 : checked.length, whole, steering.variationCount(), rate};
    if (m_lastFirstCheck && m_lastFirstCheck->first == key)
        return m_lastFirstCheck->second;
    const QString start = textIn({checked.location, std::min(checked.length, reads)});
    // The budget runs out within the start of a longer text.
    const qint64 prefix = tokenBudgetPrefixLength(start);
    // The bare prefix is the answer when not even the first sentence fits, which means the cut may
    // then fall inside a sentence.
    qint64 result = prefix;
    qint64 index = 0;
    // The sentences that end within the prefix, told with a stretch after it: not all of a long draft.
    for (const auto& sentence : SentenceSegmenter::sentences(QStringView(start).left(prefix + sentenceLookahead))) {
        ++index;
        const qint64 end = sentence.range.location + sentence.range.length;
        if (end > prefix)
            break;
        // Sentences stand for the blocks of the estimate, so many short ones use up the reply
        // budget sooner than a few long ones of the same total length. The last sentence end that
        // fitted is kept.
        if (replyEstimate(end, index, whole, steering.variationCount(), rate) + 1 > replyBudget)
            break;
        result = end;
    }
    m_lastFirstCheck = std::pair(key, result);
    return result;
}

// Shows one source at a time: Auto-check's issues until a manual check has run, then that check's
// rows. Stale rows get no marks, since their text has changed.
std::vector<DraftIssueMark> ManualInputViewModel::issueMarks(std::optional<qsizetype> focusedRow) const
{
    std::vector<DraftIssueMark> marks;
    const qsizetype length = textLength();
    if (m_typingMarks && !m_hasChecked) {
        const AutoCheckCards& cards = m_typingMarks->cards();
        for (const InlineIssue& issue : cards.issues()) {
            const Range range{issue.range.location, issue.range.length};
            // Ranges may lag behind the text for a moment, as editText announces the change before
            // they are moved, so a mark past the end is left out.
            if (range.end() > length)
                continue;
            marks.push_back({range, issue.category == SuggestionCategory::tone, cards.focusedID() == issue.id});
        }
        return marks;
    }
    for (const SuggestionRow& row : suggestionRows(m_rowIDs, m_suggestions)) {
        if (m_staleRowIDs.contains(row.id))
            continue;
        const bool focused = focusedRow == row.index;
        // Rows that replace the whole selection are alternatives over the same text, so only the
        // focused one is underlined; without a focused row there are no marks.
        if (m_replacementScope == ReplacementScope::wholeSelection && !focused)
            continue;
        const auto spans = m_rowSpans.constFind(row.id);
        if (spans == m_rowSpans.cend())
            continue;
        for (const Range& span : *spans) {
            // Spans count from the start of their suggestion: a span at 4 in a suggestion at 100
            // is marked at 104. That is why shiftForEdit moves only the suggestion's range and
            // leaves the spans alone.
            const Range range{row.suggestion.range.location + span.location, span.length};
            if (range.end() > length)
                continue;
            marks.push_back({range, row.suggestion.category == SuggestionCategory::tone, focused});
        }
    }
    return marks;
}
