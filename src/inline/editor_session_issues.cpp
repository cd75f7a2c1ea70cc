// The issues and languages that underlines, the badge and the cards show: each paragraph's issues
// at their places in the current text, repeated paragraphs with distinct identifiers, without the
// fixes the personal dictionary covers and the word being typed.

#include "inline/editor_session.h"
#include "review/update_required.h"

namespace {
QString folded(const QString& word)
{
    return word.normalized(QString::NormalizationForm_C).toLower().replace(QChar(0x2019), u'\'');
}

const DictionaryMatcher& noWords()
{
    static const DictionaryMatcher empty;
    return empty;
}
}  // namespace

std::vector<InlineIssue> EditorSession::dictionaryFiltered(const std::vector<InlineIssue>& issues,
                                                           const DictionaryMatcher& matcher, bool updateRequired)
{
    if (updateRequired)
        return {};
    std::vector<InlineIssue> kept;
    for (const InlineIssue& issue : issues) {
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
    const DictionaryMatcher& matcher = m_services.dictionary ? m_services.dictionary() : noWords();
    std::vector<InlineIssue> all;
    QHash<QString, quint64> seen;
    for (const Paragraph& paragraph : paragraphs()) {
        const quint64 copy = seen[paragraph.text]++;
        const auto found = m_results.constFind(paragraph.text);
        if (found == m_results.cend())
            continue;
        for (InlineIssue issue : dictionaryFiltered(*found, matcher, false)) {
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
    if (m_caret && m_caret->length == 0 && m_typedAt == m_caret->location) {
        // The word being typed is not underlined until the caret leaves it.
        const qint64 caret = m_caret->location;
        std::erase_if(issues, [&](const InlineIssue& issue) {
            return issue.range.location <= caret && issue.range.location + issue.range.length >= caret;
        });
    }
    return issues;
}

std::optional<ParagraphLanguage> EditorSession::caretParagraphLanguage() const
{
    std::optional<Paragraph> paragraph = m_caret ? paragraphAt(m_caret->location, paragraphs()) : std::nullopt;
    if (!paragraph) {
        auto all = paragraphs();
        if (all.empty())
            return std::nullopt;
        paragraph = std::move(all.back());
    }
    const auto found = m_paragraphLanguages.constFind(paragraph->text);
    return found != m_paragraphLanguages.cend() ? std::optional(*found) : std::nullopt;
}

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
    return m_paragraphLanguages.value(paragraph.text).language;
}
