#pragma once
// A check as it travels through the system: the text and how to check it (the steering), and
// the answer that comes back. Lengths are UTF-16 units.

#include "common/json.h"
#include "model/domain_profile.h"
#include "model/suggestion.h"
#include "model/suggestion_report.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The longest prefix of whole characters (extended grapheme clusters) whose UTF-16 length is at
// most `limit`.
QString clipUTF16(QStringView text, qsizetype limit);
// clipUTF16 at 200 units: custom instructions pass through it wherever they are stored or sent.
QString clipInstructions(QStringView text);

// How to check a text. Building one clips the instructions and clamps the variation count into
// 1...10, so every context holds valid values.
class SuggestionSteeringContext {
public:
    SuggestionSteeringContext() : SuggestionSteeringContext(defaultDomainProfile) {}
    explicit SuggestionSteeringContext(DomainProfile domainProfile, QStringView customInstructions = {},
                                       ReplacementScope replacementScope = ReplacementScope::wholeSelection,
                                       qint64 variationCount = 3, SuggestionMode mode = SuggestionMode::check,
                                       bool isMarkdown = false, std::optional<QString> language = std::nullopt);

    DomainProfile domainProfile() const { return m_domainProfile; }
    const QString& customInstructions() const { return m_customInstructions; }
    ReplacementScope replacementScope() const { return m_replacementScope; }
    qint64 variationCount() const { return m_variationCount; }  // how many variations a rewrite asks for
    SuggestionMode mode() const { return m_mode; }
    bool isMarkdown() const { return m_isMarkdown; }
    // Language code of the text when known ("en"); never written to JSON.
    const std::optional<QString>& language() const { return m_language; }

    friend bool operator==(const SuggestionSteeringContext&, const SuggestionSteeringContext&) = default;

private:
    DomainProfile m_domainProfile;
    QString m_customInstructions;
    ReplacementScope m_replacementScope;
    qint64 m_variationCount;
    SuggestionMode m_mode;
    bool m_isMarkdown;
    std::optional<QString> m_language;
};

struct SuggestionRequest {
    QString text;
    SuggestionSteeringContext steering;

    // Whether to ask for a tone reading: only with a tone observer, in check mode, for a text of
    // at least 150 units (trimmed) whose reply fits its budget with room for the extra element.
    bool wantsToneReading(bool hasToneObserver) const;

    // Pending checks are keyed by this equality.
    friend bool operator==(const SuggestionRequest&, const SuggestionRequest&) = default;
};

struct SuggestionResponse {
    std::vector<Suggestion> suggestions;  // in the order the answer gave them
    std::optional<QString> requestID;  // the hosted service's identifier of the check
    qint64 leftOutCount = 0;  // fixes left out because they would change the layout
    std::optional<SuggestionReport::Answer> answer;  // who answered

    friend bool operator==(const SuggestionResponse&, const SuggestionResponse&) = default;
};

// JSON. The steering context decodes leniently key by key (only a non-object fails); a request
// whose steering cannot be read gets the default context; a response decodes strictly.
void to_json(Json& json, const SuggestionSteeringContext& context);
void from_json(const Json& json, SuggestionSteeringContext& context);
void to_json(Json& json, const SuggestionRequest& request);
void from_json(const Json& json, SuggestionRequest& request);
void to_json(Json& json, const SuggestionResponse& response);
void from_json(const Json& json, SuggestionResponse& response);
