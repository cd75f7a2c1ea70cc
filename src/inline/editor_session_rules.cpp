// The type-level rules of inline checking, which hold no state so that Write's as-you-type checks
// run them with their own sets: which paragraphs to send, the local language test, one
// paragraph's request with every failure turned into an outcome, and turning a reply into issues.

#include "capture/check_failure_messages.h"
#include "cloud/check_sources.h"
#include "cloud/providers/own_key_prompts.h"
#include "cloud/providers/provider_registry.h"
#include "inline/editor_session.h"
#include "inline/inline_guard.h"
#include "inline/inline_issue_splitter.h"
#include "inline/language_precheck.h"
#include "model/cloud_check_error.h"

#include <algorithm>

namespace {
// Turns paragraphs into requests and replies into issues, working from the arguments alone.
// pickParagraphs chooses what to send, requestCheck sends one paragraph and returns an outcome,
// and takeAnswer makes issues from the reply of an answered one. Suggestions are split and then
// vetted, while edits are turned into issues directly; both are sorted by location, with equal
// locations left in the order they came. The overloads on plain text split it into paragraphs
// first, so a caller that already holds them avoids a second split.
void sortByLocation(std::vector<InlineIssue>& issues)
{
    std::stable_sort(issues.begin(), issues.end(),
                     [](const InlineIssue& a, const InlineIssue& b) { return a.range.location < b.range.location; });
}
}  // namespace

// Domain, custom instructions, Markdown flag and language come from the profile; the sentence
// scope, the 1 and the check mode are fixed whatever the profile holds.
SuggestionSteeringContext EditorSession::inlineSteering(const SuggestionSteeringContext& profile)
{
    return SuggestionSteeringContext(profile.domainProfile(), profile.customInstructions(), ReplacementScope::sentence, 1,
                                     SuggestionMode::check, profile.isMarkdown(), profile.language());
}

QSet<QString> EditorSession::paragraphTexts(QStringView text)
{
    return paragraphTexts(Paragraph::split(text));
}

// Takes the paragraphs by value because their texts are moved out; equal paragraphs become one
// entry.
QSet<QString> EditorSession::paragraphTexts(std::vector<Paragraph> paragraphs)
{
    QSet<QString> texts;
    for (Paragraph& paragraph : paragraphs)
        texts.insert(std::move(paragraph.text));
    return texts;
}

std::vector<Paragraph> EditorSession::pickParagraphs(QStringView text, const QSet<QString>& checked,
                                                     const QSet<QString>& baseline, const QSet<QString>& failed,
                                                     const QHash<QString, ParagraphLanguage>& paragraphLanguages, bool force)
{
    return pickParagraphs(Paragraph::split(text), checked, baseline, failed, paragraphLanguages, force);
}

// A checked paragraph is sent again only by force, and then only if its stored skip is notChecked
// or notEnglish. An unchecked one goes by force, or when it is in neither baseline nor failed. For
// texts A, B, A with B checked and the other sets empty, one A is sent; with force and B stored as
// notChecked, one A and B are.
std::vector<Paragraph> EditorSession::pickParagraphs(std::vector<Paragraph> paragraphs, const QSet<QString>& checked,
                                                     const QSet<QString>& baseline, const QSet<QString>& failed,
                                                     const QHash<QString, ParagraphLanguage>& paragraphLanguages, bool force)
{
    std::vector<Paragraph> picked;
    QSet<QString> taken;  // equal paragraphs share one answer: the first is sent
    for (Paragraph& paragraph : paragraphs) {
        if (taken.contains(paragraph.text))
            continue;
        bool send = false;
        if (checked.contains(paragraph.text)) {
            const auto entry = paragraphLanguages.constFind(paragraph.text);
            send = force && entry != paragraphLanguages.cend()
                && (entry->skip == InlineSkip::notChecked || entry->skip == InlineSkip::notEnglish);
        } else {
            send = force || (!baseline.contains(paragraph.text) && !failed.contains(paragraph.text));
        }
        if (send) {
            // Recorded before the move below, after which the paragraph's text can no longer be
            // relied on.
            taken.insert(paragraph.text);
            picked.push_back(std::move(paragraph));
        }
    }
    return picked;
}

std::optional<Paragraph> EditorSession::paragraphAt(qint64 location, QStringView text)
{
    return paragraphAt(location, Paragraph::split(text));
}

// Both ends count as inside: a paragraph at 0 with length 5 matches locations 0 to 5, so a caret
// right after its last character still finds it. Where two ranges touch, the earlier one wins.
std::optional<Paragraph> EditorSession::paragraphAt(qint64 location, std::vector<Paragraph> paragraphs)
{
    for (Paragraph& paragraph : paragraphs) {
        if (paragraph.range.location <= location && paragraph.range.location + paragraph.range.length >= location)
            return std::move(paragraph);
    }
    return std::nullopt;
}

// An empty result means no reason to skip was found. Reasons other than notChecked are reported as
// unsupportedLanguage.
std::optional<InlineSkippedReply> EditorSession::detectLanguage(const QString& text, const QStringList& accepted,
                                                                const QStringList& offered, const LanguageRecognizer& recognizer)
{
    const auto skip = languageSkip(text, accepted, offered, recognizer);
    if (!skip)
        return std::nullopt;
    const InlineSkip reason =
        skip->reason == LanguageSkip::Reason::notChecked ? InlineSkip::notChecked : InlineSkip::unsupportedLanguage;
    return InlineSkippedReply{reason, skip->language};
}

QCoro::Task<EditorSession::InlineCheckOutcome>
EditorSession::requestCheck(InlineCheckRequest request, InlineCheckService& service, const LanguageRecognizer* recognizer,
                            QStringList offered, std::stop_token token)
{
    std::optional<QString> providerName;
    // The offered languages are the hosted service's: a provider of the user's own checks the
    // text in its own language, so nothing is skipped for it.
    bool ownProvider = false;
    // Read before the check so that the provider's name is at hand for a failure message. With no
    // provider selected, the text is still held to the offered languages.
    const CloudProviderCatalogSnapshot snapshot = co_await service.catalogSnapshot();
    throwIfCancelled(token);
    const auto selected = std::find_if(snapshot.providers.begin(), snapshot.providers.end(),
                                       [](const ProviderConnectionView& view) { return view.selected; });
    if (selected != snapshot.providers.end()) {
        providerName = selected->provider.name;
        ownProvider = selected->provider.id != ProviderRegistry::hostedProviderID;
    }
    // A local skip is returned as an ordinary answer without calling inlineCheck. A forced request
    // gets past this test, as does one without languages or a recognizer.
    if (!request.force && !ownProvider && request.languages && recognizer != nullptr) {
        const QStringList accepted(request.languages->begin(), request.languages->end());
        if (auto skipped = detectLanguage(request.text, accepted, offered, *recognizer))
            co_return Answered{std::move(*skipped)};
    }
    std::exception_ptr failure;
    try {
        InlineCheckReply reply = co_await service.inlineCheck(std::move(request), token);
        co_return Answered{std::move(reply)};
    } catch (const Cancelled&) {
        // A stop must reach the caller as an exception; caught below, it would be recorded as a
        // failure of the paragraph.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    throwIfCancelled(token);
    const QString message = cloudCheckFailureMessage(failure, providerName);
    const auto hint = CheckSources::providerProblemText(message);
    const QString text = hint ? message + u' ' + *hint : message;
    try {
        // Thrown again only to learn its type. The kinds listed get outcomes of their own; other
        // kinds and other exceptions fall through to Failed, the one outcome whose text carries
        // the provider hint.
        std::rethrow_exception(failure);
    } catch (const CloudCheckError& error) {
        switch (error.kind()) {
        case CloudCheckError::Case::rateLimited: co_return RateLimited{message, error.retryAfter()};
        case CloudCheckError::Case::busy: co_return Busy{message, error.retryAfter()};
        case CloudCheckError::Case::tooLong: co_return TooLong{};
        case CloudCheckError::Case::alreadyAnswered: co_return Dropped{};
        default: break;
        }
    } catch (...) {
    }
    co_return Failed{text};
}

std::vector<InlineIssue> EditorSession::takeAnswer(const InlineCheckReply& reply, const QString& paragraph,
                                                   const LanguageRecognizer* recognizer)
{
    if (std::holds_alternative<InlineSkippedReply>(reply))
        return {};
    if (const auto* suggestions = std::get_if<InlineSuggestionsReply>(&reply))
        return vetIssues(splitSuggestions(suggestions->suggestions, suggestions->answer), paragraph, recognizer);
    const auto& edits = std::get<InlineEditsReply>(reply);
    std::vector<InlineIssue> issues;
    for (const InlineEdit& edit : edits.edits) {
        auto issue = InlineIssue::fromEdit(edit, paragraph);
        // An edit that fromEdit cannot turn into an issue is dropped, and the rest of the reply is
        // kept.
        if (!issue)
            continue;
        // The request ID is the same for all edits of a reply, so each issue also carries its own
        // edit's item.
        issue->answer = SuggestionReport::ParlaventAnswer{edits.requestID, SuggestionReport::Endpoint::inline_};
        issue->item = edit.item;
        issue->language = edits.language;
        issues.push_back(std::move(*issue));
    }
    sortByLocation(issues);
    return issues;
}

std::vector<InlineIssue> EditorSession::splitSuggestions(const std::vector<Suggestion>& suggestions,
                                                         const std::optional<SuggestionReport::Answer>& answer)
{
    std::vector<InlineIssue> issues;
    for (const Suggestion& suggestion : suggestions) {
        // One suggestion can give several issues; each carries the suggestion's answer and item,
        // so it can be traced back to it.
        for (InlineIssue& issue : InlineIssueSplitter::split(suggestion, 0)) {
            issue.answer = answer;
            issue.item = suggestion.item;
            issues.push_back(std::move(issue));
        }
    }
    sortByLocation(issues);
    return issues;
}

std::vector<InlineIssue> EditorSession::vetIssues(std::vector<InlineIssue> issues, const QString& paragraph,
                                                  const LanguageRecognizer* recognizer)
{
    const auto language = recognizer != nullptr ? detectDominantLanguage(paragraph, *recognizer) : std::nullopt;
    // Without a recognizer, or when no language is found, the paragraph is vetted as English.
    const bool english = !language || *language == u"en";
    std::vector<InlineGuard::Mark> marks;
    for (const InlineIssue& issue : issues)
        marks.push_back({issue.range.location, issue.range.length, issue.original, issue.replacement});
    std::vector<InlineIssue> passed;
    // The positions index marks and fit issues too, because marks was filled from it in the same
    // order. Each position may come only once, since its issue is moved out.
    for (std::size_t position : InlineGuard::vet(marks, paragraph, english))
        passed.push_back(std::move(issues[position]));
    return passed;
}
