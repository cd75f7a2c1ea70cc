// Accepting, undoing and skipping fixes: writes go through the accessibility writer, the answers
// are carried into the written text before the write so that the paragraph's other underlines
// stay, and the session's own writes never count as the user's edits.

#include "inline/editor_session.h"
#include "inline/inline_writing_context.h"
#include "model/language_tags.h"

// Writes fixes into the field and keeps the stored answers in step with it. Accepting carries the
// paragraph's other answers over to the coming text, awaits the writer, and then lets the outcome
// decide whether the issue goes or its paragraph is checked again. Accepting several runs that
// same path one fix at a time, finding each issue afresh, and undoing sends the writer the swapped
// words from the last fix to the first. Every wait on the writer may outlive the session, so
// members are touched afterwards only once the alive token has been tested.
QCoro::Task<WriteResult> EditorSession::accept(InlineIssue issue)
{
    std::optional<QString> newText;
    const SuggestionRange range = issue.range;
    // A range that ends exactly at the end of the text still fits. One that does not fit leaves
    // newText empty, so nothing is carried over, yet the writer is still asked and its answer
    // decides.
    if (range.location >= 0 && range.length >= 0 && range.location + range.length <= m_text.size()) {
        newText = QString(m_text).replace(range.location, range.length, issue.replacement);
        applyAccepted(issue, *newText);
    }
    // The session can be destroyed while the write is awaited. The weak pointer lives in the
    // coroutine's own frame, so it can be tested without touching a member.
    const std::weak_ptr<char> alive = m_alive;
    m_isAccepting = true;
    const WriteResult result =
        co_await m_services.writer.replace(range.location, range.length, issue.original, issue.replacement, m_element);
    if (alive.expired())
        co_return result;
    m_isAccepting = false;
    switch (result.kind()) {
    case WriteResult::Kind::success: {
        afterWrite(newText);
        if (newText) {
            // The text as last read shows no underline for the fix any more.
            const QSet<QString> written = paragraphTexts(*newText);
            // An entry whose paragraph still stands in the written text keeps its issue. With two
            // paragraphs "teh cat" and one of them fixed, the other copy still needs the answer
            // stored under that text.
            for (auto entry = m_results.begin(); entry != m_results.end(); ++entry) {
                if (!written.contains(entry.key()))
                    std::erase_if(*entry, [&](const InlineIssue& each) { return each.id == issue.id; });
            }
        }
        notifyChange();
        break;
    }
    case WriteResult::Kind::stale: dropStale(issue); break;
    case WriteResult::Kind::writeError: break;
    }
    co_return result;
}

// Notes the text that the write should lead to. When m_text already equals it, there is nothing
// left to expect and m_written is cleared.
void EditorSession::afterWrite(const std::optional<QString>& newText)
{
    m_written = newText && *newText != m_text ? newText : std::nullopt;
}

void EditorSession::applyAccepted(const InlineIssue& issue, const QString& newText)
{
    const auto span = InlineIssue::changedSpan(m_text, newText);
    if (!span)
        return;
    // A paragraph that was not checked yet is left alone, because the end of this method marks the
    // new text as checked and would otherwise vouch for words nobody looked at.
    const auto pair = editedParagraphs(m_text, newText, *span);
    if (!pair || !m_checked.contains(pair->old.text))
        return;
    if (const auto found = m_results.constFind(pair->old.text); found != m_results.cend()) {
        std::vector<InlineIssue> others;
        for (InlineIssue other : *found) {
            if (other.id == issue.id)
                continue;
            // Stored ranges count from the start of their paragraph, while remapped works on the
            // whole text. An issue at 5 in a paragraph starting at 100 goes in as 105, and the new
            // paragraph's start is taken off again afterwards.
            other.range.location += pair->old.range.location;
            others.push_back(std::move(other));
        }
        std::vector<InlineIssue> carried = InlineIssue::remapped(others, newText, *span);
        for (InlineIssue& each : carried) {
            each.range.location -= pair->now.range.location;
            each.readContext(pair->now.text);
        }
        m_results.insert(pair->now.text, std::move(carried));
    }
    if (const auto language = m_paragraphLanguages.constFind(pair->old.text); language != m_paragraphLanguages.cend())
        m_paragraphLanguages.insert(pair->now.text, *language);
    m_checked.insert(pair->now.text);
    const auto language = m_paragraphLanguages.constFind(pair->now.text);
    // Remembered under the same steering and languages that carryIssues later asks for. Without
    // stored results the list is empty, which records the paragraph as having no issues.
    m_memory.remember(m_results.value(pair->now.text),
                      language != m_paragraphLanguages.cend() ? std::optional(*language) : std::nullopt, pair->now.text,
                      steeringNow(), languagesNow());
    m_services.context.refreshOfferedLanguages();
}

// The field no longer holds what the issue was found in, so its paragraph loses its checked mark
// before scheduleCheck asks for a new pass.
void EditorSession::dropStale(const InlineIssue& issue)
{
    for (auto entry = m_results.begin(); entry != m_results.end(); ++entry)
        std::erase_if(*entry, [&](const InlineIssue& each) { return each.id == issue.id; });
    for (const Paragraph& paragraph : paragraphs()) {
        // Both ends count: a paragraph at 10 with length 10 also holds an issue starting at 20.
        // The first match is taken.
        if (paragraph.range.location <= issue.range.location
            && paragraph.range.location + paragraph.range.length >= issue.range.location) {
            m_checked.remove(paragraph.text);
            m_baseline.remove(paragraph.text);
            break;
        }
    }
    scheduleCheck();
    notifyChange();
}

QCoro::Task<EditorSession::AcceptAllResult> EditorSession::acceptAll(std::vector<InlineIssue> issues)
{
    const std::weak_ptr<char> alive = m_alive;
    AcceptAllResult result;
    qint64 offset = 0;
    for (const InlineIssue& wanted : issues) {
        // By text and position, not identity: earlier fixes shift the ones behind them.
        const std::vector<InlineIssue> all = allIssues();
        // The offset keeps a repeated fix from matching behind the last one. After "teh" at 4
        // became "the", the offset is 7 and the next search finds the "teh" at 20. The issues
        // therefore have to come in text order.
        const auto found = std::find_if(all.begin(), all.end(), [&](const InlineIssue& each) {
            return each.range.location >= offset && each.original == wanted.original && each.replacement == wanted.replacement;
        });
        if (found == all.end())
            continue;
        const InlineIssue issue = *found;
        const WriteResult written = co_await accept(issue);
        if (alive.expired())
            co_return result;
        // A stale issue matches neither branch: accept has already dropped it and the loop goes
        // on. A write error ends the run, and the fixes made until then stay in the result.
        if (written.kind() == WriteResult::Kind::success) {
            result.accepted.push_back({issue.range.location, issue.original, issue.replacement});
            // Has to come before the next round, which looks up its issue among those placed in
            // the current text.
            textChanged();
            offset = issue.range.location + issue.replacement.size();
        } else if (written.kind() == WriteResult::Kind::writeError) {
            result.failed = issue;
            break;
        }
    }
    co_return result;
}

QCoro::Task<int> EditorSession::undoAccepted(std::vector<AcceptedFix> fixes)
{
    const std::weak_ptr<char> alive = m_alive;
    int putBack = 0;
    // Back to front, so that the places of the earlier fixes stay valid.
    for (auto fix = fixes.rbegin(); fix != fixes.rend(); ++fix) {
        // The field now holds the replacement, so its length, not the original's, is the stretch
        // to overwrite.
        const qint64 length = fix->replacement.size();
        std::optional<QString> newText;
        if (fix->location >= 0 && fix->location + length <= m_text.size())
            newText = QString(m_text).replace(fix->location, length, fix->original);
        m_isAccepting = true;
        const WriteResult written =
            co_await m_services.writer.replace(fix->location, length, fix->replacement, fix->original, m_element);
        if (alive.expired())
            co_return putBack;
        m_isAccepting = false;
        // A fix that cannot be put back is passed over and not counted. Those still to come lie
        // ahead of it, so their places hold.
        if (written.kind() != WriteResult::Kind::success)
            continue;
        afterWrite(newText);
        textChanged();
        ++putBack;
    }
    co_return putBack;
}

void EditorSession::skip(const InlineIssue& issue)
{
    // The key is taken first and the erasing compares only with it, so it does not matter if the
    // issue passed in is itself one of those erased.
    const QString key = skipKey(issue);
    m_skipped.insert(key);
    for (auto entry = m_results.begin(); entry != m_results.end(); ++entry)
        std::erase_if(*entry, [&](const InlineIssue& each) { return skipKey(each) == key; });
    notifyChange();
}
