/*
 * Decides whether an ask may be sent, writes a chat as JSON, and supplies the texts that present
 * the presets. validate() takes one of two routes, an ask about a chat or one about a text, and
 * returns the first refusal it meets; it changes nothing. The label and example functions look
 * their texts up in the "AskPreset" translation context on each call.
 */
#include "model/ask_request.h"

#include <QCoreApplication>

namespace {

// Absent and empty count alike; a text of spaces alone is not empty here.
bool isEmpty(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

// summarizeChat is in neither list, so that preset is refused unless the request has a
// conversation.
bool isOffered(AskPreset preset, bool reading)
{
    if (reading)
        return preset == AskPreset::summarize || preset == AskPreset::simplify || preset == AskPreset::example;
    return preset == AskPreset::reply || preset == AskPreset::continue_ || preset == AskPreset::summarize;
}

}  // namespace

std::optional<AskError> AskRequest::validate() const
{
    const bool questionTooLong = ask && ask->size() > questionLimit;
    if (conversation) {
        // A chat ask draws on its messages alone, so a filled text is refused just as an empty
        // chat is. `reading` plays no part on this route.
        if (conversation->messages.isEmpty() || !text.isEmpty())
            return AskError(AskError::Case::nothingToAsk);
        if (!preset) {
            if (isEmpty(ask))
                return AskError(AskError::Case::nothingToAsk);
            return questionTooLong ? std::optional(AskError(AskError::Case::tooLong)) : std::nullopt;
        }
        // The question is optional beside this preset, but its limit still holds: 500 units pass,
        // 501 are tooLong.
        if (*preset == AskPreset::summarizeChat)
            return questionTooLong ? std::optional(AskError(AskError::Case::tooLong)) : std::nullopt;
        return AskError(AskError::Case::nothingToAsk);
    }
    if (!preset && isEmpty(ask))
        return AskError(AskError::Case::nothingToAsk);
    // Only a free question about the user's own text may go without a text; a preset or read text
    // needs one.
    if ((preset && text.isEmpty()) || (reading && text.isEmpty()))
        return AskError(AskError::Case::nothingToAsk);
    if (preset && !isOffered(*preset, reading))
        return AskError(AskError::Case::nothingToAsk);
    // Lengths come last, so a request that is both incomplete and too long reports nothingToAsk.
    if (text.size() > textLimit() || questionTooLong)
        return AskError(AskError::Case::tooLong);
    return std::nullopt;
}

qsizetype AskRequest::textLimit() const
{
    // Without a preset the comparison is false, so a free question about read text gets 4000.
    return (reading && preset == AskPreset::summarize) ? 20000 : 4000;
}

void to_json(Json& out, const ChatMessage& message)
{
    out = Json{{"from", message.from}, {"text", message.text}};
    if (message.at)
        out["at"] = *message.at;
}

void to_json(Json& out, const Conversation& conversation)
{
    // Starting "messages" as an array keeps it [] rather than null when there are none.
    out = Json{{"site", json::rawValue(conversation.site)}, {"scope", conversation.scope}, {"messages", Json::array()}};
    for (const ChatMessage& message : conversation.messages)
        out["messages"].push_back(message);
}

QString askPresetLabel(AskPreset preset)
{
    switch (preset) {
    case AskPreset::reply: return QCoreApplication::translate("AskPreset", "Write a reply");
    case AskPreset::continue_: return QCoreApplication::translate("AskPreset", "Continue");
    case AskPreset::summarize: return QCoreApplication::translate("AskPreset", "Summarize");
    case AskPreset::simplify: return QCoreApplication::translate("AskPreset", "Explain simply");
    case AskPreset::example: return QCoreApplication::translate("AskPreset", "Give an example");
    case AskPreset::summarizeChat: return QCoreApplication::translate("AskPreset", "Summarize this chat");
    }
    return {};
}

QString askPresetExample(AskPreset preset, bool reading)
{
    // The description arrives as a plain literal that QT_TRANSLATE_NOOP only marks for extraction;
    // the lookup happens here, and its context must equal the marked one. The examples hold curly
    // quotes and arrows, hence fromUtf8.
    const auto described = [](const char* description, const char* example) {
        return QCoreApplication::translate("AskPreset", description) + u'\n' + QString::fromUtf8(example);
    };
    switch (preset) {
    case AskPreset::reply:
        return described(QT_TRANSLATE_NOOP("AskPreset", "Answer the message you selected"),
                         "“Can we move our call to Thursday?” → “Thursday works for me. Does 3 PM suit you?”");
    case AskPreset::continue_:
        return described(QT_TRANSLATE_NOOP("AskPreset", "Keep writing where your text ends"),
                         "“Thanks for coming to the workshop.” → “…We’d love to hear what to cover next time.”");
    case AskPreset::summarize:
        // The one preset whose description and example depend on `reading`.
        if (reading)
            return described(QT_TRANSLATE_NOOP("AskPreset", "The main points, and what it asks of you"),
                             "“Either party may terminate this Agreement for convenience upon thirty (30) days’ prior written "
                             "notice, provided that all fees accrued remain payable.” → “Either side can end it with 30 days’ "
                             "written notice; fees owed so far are still due.”");
        return described(QT_TRANSLATE_NOOP("AskPreset", "The main points, for you to read"),
                         "“After Monday’s review we agreed to push the launch to May so QA can finish, and finance signed off "
                         "the budget.” → “Launch moves to May for QA; budget approved.”");
    case AskPreset::simplify:
        return described(QT_TRANSLATE_NOOP("AskPreset", "The idea in plain words"),
                         "“The central bank held rates at 4.25% but signalled two cuts next year, citing cooling services "
                         "inflation.” → “Borrowing stays as dear for now, but should get cheaper next year.”");
    case AskPreset::example:
        return described(QT_TRANSLATE_NOOP("AskPreset", "A real example that makes it clear"),
                         "“A debounced function runs only after calls to it have stopped for a set time.” → “Like a lift door: "
                         "it shuts only once people stop walking in.”");
    case AskPreset::summarizeChat: return QCoreApplication::translate("AskPreset", "Summarize this chat");
    }
    return {};
}
