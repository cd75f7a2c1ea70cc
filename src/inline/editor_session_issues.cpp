// The issues and their offsets: each paragraph's issues carried through an edit inside it and
// dropped with the paragraphs that went, placed in the current text for the underlines, the badge
// and the cards (repeated paragraphs with distinct identifiers, without the fixes skipped or
// covered by the personal dictionary, and without the word being typed), and the languages shown.

#include "inline/editor_session.h"
#include "inline/inline_writing_context.h"
#include "review/update_required.h"

#include <algorithm>

namespace {
// Drops the entries whose key is not among the texts. The iterator moves on through what erase
// returns, since the erased one must not be advanced.
template <class Table> void keepOnly(Table& table, const QSet<QString>& texts)
{
    for (auto entry = table.begin(); entry != table.end();)
        entry = texts.contains(entry.key()) ? std::next(entry) : table.erase(entry);
}

// Brings spellings that differ only in case, in composed or combining accents, or in the form of
// the apostrophe to one string, so that "Don’t" and "don't" compare equal.
QString folded(const QString& word)
{
    return word.normalized(QString::NormalizationForm_C).toLower().replace(QChar(0x2019), u'\'');
}
}  // namespace

// The separator keeps different pairs apart: "ab" with "c" and "a" with "bc" would otherwise give
// the same key. Neither position nor identifier is part of it, so one skip covers the same fix
// wherever it occurs.
QString EditorSession::skipKey(const InlineIssue& issue)
{
    return issue.original + QChar(0x001F) + issue.replacement;
}

std::vector<InlineIssue> EditorSession::withoutSkipped(std::vector<InlineIssue> issues) const
{
    std::erase_if(issues, [&](const InlineIssue& issue) { return m_skipped.contains(skipKey(issue)); });
    return issues;
}

bool EditorSession::hasParagraph(const QString& paragraph) const
{
    const auto paragraphs = this->paragraphs();
    return std::any_of(paragraphs.begin(), paragraphs.end(), [&](const Paragraph& each) { return each.text == paragraph; });
}

// The tables are keyed by paragraph text, so an entry stays as long as one copy of its paragraph
// is left.
void EditorSession::trimToParagraphs()
{
    const QSet<QString> texts = paragraphTexts(paragraphs());
    keepOnly(m_results, texts);
    keepOnly(m_paragraphLanguages, texts);
    keepOnly(m_keys, texts);
    m_checked.intersect(texts);
    m_failed.intersect(texts);
}

// Finds the one paragraph that holds the edit before and after it. An edit that reaches across
// paragraphs has no such pair, and the callers then carry nothing.
std::optional<EditorSession::EditedPair> EditorSession::editedParagraphs(QStringView oldText, QStringView newText,
                                                                         const InlineIssue::ChangedSpan& span)
{
    const auto holding = [](std::vector<Paragraph> paragraphs, qint64 from, qint64 to) -> std::optional<Paragraph> {
        std::optional<Paragraph> found;
        for (Paragraph& paragraph : paragraphs) {
            if (paragraph.range.location <= from && paragraph.range.location + paragraph.range.length >= to) {
                // Both ends of a paragraph count as inside, so an empty span on a border shared by
                // two would fit both. Rather than pick one, no paragraph is returned.
                if (found)
                    return std::nullopt;
                found = std::move(paragraph);
            }
        }
        return found;
    };
    // The old side is measured with the removed length and the new side with the inserted one,
    // both from the same location, because the text before the span is unchanged.
    auto old = holding(m_split.paragraphs(oldText), span.location, span.location + span.removed);
    auto now = holding(m_split.edited(oldText, newText, span), span.location, span.location + span.inserted);
    if (!old || !now)
        return std::nullopt;
    return EditedPair{std::move(*old), std::move(*now)};
}

// Needs m_text to be still the text before the edit. Unlike applyAccepted it does not mark the new
// paragraph as checked, so the carried issues only bridge the time until an answer for the new
// words.
void EditorSession::carryIssues(const InlineIssue::ChangedSpan& span, const QString& newText)
{
    const auto pair = editedParagraphs(m_text, newText, span);
    // Results already stored for the new text are kept, as they belong to exactly these words and
    // carried ones would overwrite them.
    if (!pair || m_results.contains(pair->now.text))
        return;
    // A paragraph that comes back (an undo in the app) takes its remembered answer instead.
    if (m_memory.recall(pair->now.text, steeringNow(), languagesNow()))
        return;
    const auto found = m_results.constFind(pair->old.text);
    if (found == m_results.cend())
        return;
    std::vector<InlineIssue> moved = *found;
    for (InlineIssue& issue : moved)
        issue.range.location += pair->old.range.location;
    std::vector<InlineIssue> carried = InlineIssue::remapped(moved, newText, span);
    for (InlineIssue& issue : carried) {
        issue.range.location -= pair->now.range.location;
        issue.readContext(pair->now.text);
    }
    m_results.insert(pair->now.text, std::move(carried));
}

std::vector<InlineIssue> EditorSession::dictionaryFiltered(const std::vector<InlineIssue>& issues,
                                                           const DictionaryMatcher& matcher, bool updateRequired)
{
    if (updateRequired)
        return {};
    std::vector<InlineIssue> kept;
    for (const InlineIssue& issue : issues) {
        // Only fixes from word to word can be covered, so a longer rewrite that contains a
        // dictionary word is kept. With "form" and "from" both in the dictionary, "form" to "from"
        // stays. "Form" to "form" goes, being the same word once folded, and so does "form" to
        // "farm" when "farm" is not in the dictionary.
        const bool covered = !matcher.words().isEmpty() && looksLikeWord(issue.original) && looksLikeWord(issue.replacement)
            && matcher.matches(issue.original);
        // A dictionary word may still be changed into another dictionary word, but not respelt.
        if (covered && (!matcher.matches(issue.replacement) || folded(issue.original) == folded(issue.replacement)))
            continue;
        kept.push_back(issue);
    }
    return kept;
}

std::vector<InlineIssue> EditorSession::allIssues() const
{
    const bool outdated = m_services.updateRequired != nullptr && m_services.updateRequired->isOutdated();
    if (outdated)
        return {};
    const DictionaryMatcher& matcher = m_services.context.dictionary();
    std::vector<InlineIssue> all;
    QHash<QString, quint64> seen;
    for (const Paragraph& paragraph : paragraphs()) {
        // Counted before the lookup, so the number follows the copy's place in the text. The
        // copies share one stored entry: the first, numbered 0, keeps the stored identifier and
        // the second derives its own from 1.
        const quint64 copy = seen[paragraph.text]++;
        const auto found = m_results.constFind(paragraph.text);
        if (found == m_results.cend())
            continue;
        for (InlineIssue issue : dictionaryFiltered(*found, matcher, false)) {
            // The loop works on a copy, so the stored range stays relative to its paragraph while
            // the returned one counts from the start of the text.
            issue.range.location += paragraph.range.location;
            if (copy > 0)
                issue.id = InlineIssue::derivedID(issue.id, copy);
            all.push_back(std::move(issue));
        }
    }
    return all;
}

std::vector<InlineIssue> EditorSession::visibleIssues() const
{
    std::vector<InlineIssue> issues = allIssues();
    // Applies only while the caret selects nothing and still stands where the last typing left it.
    // Once it moves elsewhere, the issue shows again.
    if (m_caret && m_caret->length == 0 && m_typedAt == m_caret->location) {
        // The word being typed is not underlined until the caret leaves it.
        const qint64 caret = m_caret->location;
        std::erase_if(issues, [&](const InlineIssue& issue) {
            // Touching either end counts: an issue at 10 with length 4 is hidden for a caret from
            // 10 to 14 and shown for one at 15.
            return issue.range.location <= caret && issue.range.location + issue.range.length >= caret;
        });
    }
    return issues;
}

std::optional<ParagraphLanguage> EditorSession::caretParagraphLanguage() const
{
    std::optional<Paragraph> paragraph = m_caret ? paragraphAt(m_caret->location, paragraphs()) : std::nullopt;
    // Without a caret, or with one that lies in no paragraph, the last paragraph stands in. An
    // empty result means there are no paragraphs or no language is stored for the one chosen.
    if (!paragraph) {
        auto all = paragraphs();
        if (all.empty())
            return std::nullopt;
        paragraph = std::move(all.back());
    }
    const auto found = m_paragraphLanguages.constFind(paragraph->text);
    return found != m_paragraphLanguages.cend() ? std::optional(*found) : std::nullopt;
}

// Reports a language only where its skip is set. The caret's paragraph comes first, then the first
// such paragraph in text order.
std::optional<ParagraphLanguage> EditorSession::shownLanguage() const
{
    if (auto caretLanguage = caretParagraphLanguage(); caretLanguage && caretLanguage->skip)
        return caretLanguage;
    for (const Paragraph& paragraph : paragraphs()) {
        const auto found = m_paragraphLanguages.constFind(paragraph.text);
        if (found != m_paragraphLanguages.cend() && found->skip)
            return *found;
    }
    return std::nullopt;
}

std::optional<QString> EditorSession::languageOf(const Paragraph& paragraph) const
{
    // For a paragraph without an entry, value gives a default ParagraphLanguage, so the lookup
    // needs no test of its own and adds nothing to the table.
    return m_paragraphLanguages.value(paragraph.text).language;
}
