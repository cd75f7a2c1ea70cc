/*
 * Builds the inline check's reply from the hosted service's decoded fields, and reads the two
 * new-drafts switches from a JSON value. Input that is malformed or unknown is dropped or left
 * absent instead of raising an error.
 */
#include "model/inline_check.h"

InlineCheckReply hostedInlineReply(const std::vector<ListedInlineEdit>& listed, const std::optional<QString>& skip,
                                   const std::optional<QString>& language, const std::optional<QString>& requestID)
{
    if (skip) {
        // A skip reason that is not among the raw values gives a reply with no edits and no
        // language, not a skipped one.
        if (const auto reason = json::fromRawValue<InlineSkip>(*skip))
            return InlineSkippedReply{*reason, language};
        return InlineEditsReply{{}, requestID, std::nullopt};
    }
    InlineEditsReply reply{{}, requestID, language};
    for (std::size_t position = 0; position < listed.size(); ++position) {
        const ListedInlineEdit& edit = listed[position];
        // Dropping an edit does not renumber the rest: if listed[0] runs from 5 to 3, listed[1]
        // still gets item 1. A range from 4 to 9 becomes start 4, length 5.
        if (edit.start < 0 || edit.end < edit.start)
            continue;
        reply.edits.push_back({{edit.start, edit.end - edit.start},
                               edit.original,
                               edit.replacement,
                               edit.category == QLatin1String("tone") ? SuggestionCategory::tone : SuggestionCategory::grammar,
                               qint64(position),
                               edit.spelling == true});
    }
    return reply;
}

NewDraftsFlags newDraftsFlags(const std::optional<JSONValue>& value)
{
    if (!value || !value->isObject())
        return {};
    const auto flag = [&](const char* key) -> std::optional<bool> {
        const auto found = value->value(key);
        return found ? found->toBool() : std::nullopt;
    };
    return {flag("underlines"), flag("predict")};
}
