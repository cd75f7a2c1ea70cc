#pragma once
// One inline check of a paragraph and its answer, as they travel between the inline engine,
// cloud operations and the hosted inline client; and the reader of the new-drafts switches kept in
// the synced settings. Offsets and lengths are UTF-16 units of the paragraph.

#include "common/json.h"
#include "common/json_value.h"
#include "model/suggestion.h"
#include "model/suggestion_report.h"
#include "model/suggestion_request.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <variant>
#include <vector>

struct InlineCheckRequest {
    QString text;
    SuggestionSteeringContext steering;
    bool force = false;
    QUuid idempotencyKey;
    std::optional<std::vector<QString>> languages;  // absent when there are none to send
    std::vector<QUuid> supersedes;  // earlier requests this one replaces

    friend bool operator==(const InlineCheckRequest&, const InlineCheckRequest&) = default;
};

struct InlineEdit {
    SuggestionRange range;
    QString original;
    QString replacement;
    SuggestionCategory category = SuggestionCategory::grammar;
    std::optional<qint64> item;  // position in the reply's list of edits
    bool spelling = false;  // only corrects a misspelt word

    friend bool operator==(const InlineEdit&, const InlineEdit&) = default;
};

// Why the service did not check a paragraph.
enum class InlineSkip { notChecked, unsupportedLanguage, notEnglish };

template <>
inline constexpr auto json::rawValues<InlineSkip> =
    json::RawValues<InlineSkip, 3>{{{{InlineSkip::notChecked, "not_checked"},
                                     {InlineSkip::unsupportedLanguage, "unsupported_language"},
                                     {InlineSkip::notEnglish, "not_english"}}}};

struct ParagraphLanguage {
    std::optional<QString> language;
    std::optional<InlineSkip> skip;
    friend bool operator==(const ParagraphLanguage&, const ParagraphLanguage&) = default;
};

struct InlineEditsReply {  // from the hosted inline check
    std::vector<InlineEdit> edits;
    std::optional<QString> requestID;
    std::optional<QString> language;
    friend bool operator==(const InlineEditsReply&, const InlineEditsReply&) = default;
};
struct InlineSkippedReply {  // from the hosted inline check
    InlineSkip reason = InlineSkip::notChecked;
    std::optional<QString> language;
    friend bool operator==(const InlineSkippedReply&, const InlineSkippedReply&) = default;
};
struct InlineSuggestionsReply {  // from an own-key provider
    std::vector<Suggestion> suggestions;
    std::optional<SuggestionReport::Answer> answer;
    friend bool operator==(const InlineSuggestionsReply&, const InlineSuggestionsReply&) = default;
};
using InlineCheckReply = std::variant<InlineEditsReply, InlineSkippedReply, InlineSuggestionsReply>;

// One edit as the hosted reply lists it.
struct ListedInlineEdit {
    qint64 start = 0;
    qint64 end = 0;
    QString original;
    QString replacement;
    std::optional<QString> category;  // "tone" or anything else (grammar)
    std::optional<bool> spelling;
};

// The reply of the hosted inline check: skipped for a known skip reason; otherwise the edits
// whose range is sound, each with its position in the listed edits (dropped ones counted).
// `requestID` is the service's identifier when it has an acceptable form.
InlineCheckReply hostedInlineReply(const std::vector<ListedInlineEdit>& listed, const std::optional<QString>& skip,
                                   const std::optional<QString>& language, const std::optional<QString>& requestID);

// The two switches of the synced "newDrafts" object; absent when not a JSON boolean.
struct NewDraftsFlags {
    std::optional<bool> underlines;
    std::optional<bool> predict;
    friend bool operator==(const NewDraftsFlags&, const NewDraftsFlags&) = default;
};
NewDraftsFlags newDraftsFlags(const std::optional<JSONValue>& value);
