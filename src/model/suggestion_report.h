#pragma once
// A report of a problem with an answer, sent as the body of the hosted "feedback" call whichever
// source produced the answer; and who produced an answer (`SuggestionReport::Answer`), which
// check responses carry.

#include "common/json.h"
#include "model/suggestion.h"

#include <QString>

#include <exception>
#include <optional>
#include <variant>

struct SuggestionReport {
    // What is wrong. allCases (json::allCases<Reason>()) keeps this order.
    enum class Reason {
        notAMistake,
        fixWrong,
        changedMeaning,
        wrongTone,
        offensive,
        other,
        missed,
        missedAsk,
        inaccurate,
        wrongDecline,
    };
    // Where the user saw the answer.
    enum class Surface { review, write, inline_, translate, ask };
    // What kind of answer it was.
    enum class Mode { check, rewrite, translate, ask };
    // Which hosted endpoint answered.
    enum class Endpoint { check, inline_, translate };

    // The cases of Answer.
    struct ParlaventAnswer {  // the hosted service
        std::optional<QString> requestID;
        // No default member initialiser: it would keep Answer from being default-constructible
        // inside this class. A value-initialised answer holds Endpoint::check.
        Endpoint endpoint;
        friend bool operator==(const ParlaventAnswer&, const ParlaventAnswer&) = default;
    };
    struct OwnKeyAnswer {  // an own-key provider
        QString provider;
        QString model;
        friend bool operator==(const OwnKeyAnswer&, const OwnKeyAnswer&) = default;
    };
    struct AskAnswer {
        QString id;
        friend bool operator==(const AskAnswer&, const AskAnswer&) = default;
    };
    struct DeclinedAskAnswer {  // the three strings the Ask card supplies
        QString declined;
        QString ask;
        std::optional<QString> preset;
        friend bool operator==(const DeclinedAskAnswer&, const DeclinedAskAnswer&) = default;
    };
    // Who produced an answer. JSON: one key, the case name ("parlavent", "ownKey", "ask",
    // "declinedAsk"), holding an object of the payload's fields.
    using Answer = std::variant<ParlaventAnswer, OwnKeyAnswer, AskAnswer, DeclinedAskAnswer>;

    // Why a report was not sent; thrown by the call that sends it.
    class Failure : public std::exception {
    public:
        enum class Kind {
            paused,  // 503 with the code "feedback_disabled"
            limited,  // 429
            signedOut,  // no account token to send with
            failed,  // anything else
        };
        explicit Failure(Kind kind) : m_kind(kind) {}
        Kind kind() const { return m_kind; }
        const char* what() const noexcept override;
        friend bool operator==(const Failure& a, const Failure& b) { return a.m_kind == b.m_kind; }

    private:
        Kind m_kind;
    };

    Answer answer;
    std::optional<qint64> item;  // the check item of the reported suggestion
    Surface surface = Surface::review;
    Mode mode = Mode::check;
    std::optional<ReplacementScope> scope;
    std::optional<SuggestionCategory> category;
    Reason reason = Reason::notAMistake;
    std::optional<QString> note;  // the user's words, at most 500 UTF-16 units (cut by the report flow)

    friend bool operator==(const SuggestionReport&, const SuggestionReport&) = default;
};

template <>
inline constexpr auto json::rawValues<SuggestionReport::Reason> = json::RawValues<SuggestionReport::Reason, 10>{{{
    {SuggestionReport::Reason::notAMistake, "not_a_mistake"},
    {SuggestionReport::Reason::fixWrong, "fix_wrong"},
    {SuggestionReport::Reason::changedMeaning, "changed_meaning"},
    {SuggestionReport::Reason::wrongTone, "wrong_tone"},
    {SuggestionReport::Reason::offensive, "offensive"},
    {SuggestionReport::Reason::other, "other"},
    {SuggestionReport::Reason::missed, "missed"},
    {SuggestionReport::Reason::missedAsk, "missed_ask"},
    {SuggestionReport::Reason::inaccurate, "inaccurate"},
    {SuggestionReport::Reason::wrongDecline, "wrong_decline"},
}}};

template <>
inline constexpr auto json::rawValues<SuggestionReport::Surface> = json::RawValues<SuggestionReport::Surface, 5>{{{
    {SuggestionReport::Surface::review, "review"},
    {SuggestionReport::Surface::write, "write"},
    {SuggestionReport::Surface::inline_, "inline"},
    {SuggestionReport::Surface::translate, "translate"},
    {SuggestionReport::Surface::ask, "ask"},
}}};

template <>
inline constexpr auto json::rawValues<SuggestionReport::Mode> = json::RawValues<SuggestionReport::Mode, 4>{{{
    {SuggestionReport::Mode::check, "check"},
    {SuggestionReport::Mode::rewrite, "rewrite"},
    {SuggestionReport::Mode::translate, "translate"},
    {SuggestionReport::Mode::ask, "ask"},
}}};

template <>
inline constexpr auto json::rawValues<SuggestionReport::Endpoint> = json::RawValues<SuggestionReport::Endpoint, 3>{{{
    {SuggestionReport::Endpoint::check, "check"},
    {SuggestionReport::Endpoint::inline_, "inline"},
    {SuggestionReport::Endpoint::translate, "translate"},
}}};

// The body of the hosted "feedback" call. Reports are only ever written, never read back.
void to_json(Json& json, const SuggestionReport& report);

namespace nlohmann {
template <> struct adl_serializer<SuggestionReport::Answer> {
    static void to_json(ordered_json& json, const SuggestionReport::Answer& answer);
    // Exactly one of the four case keys must be present; other keys are ignored.
    static void from_json(const ordered_json& json, SuggestionReport::Answer& answer);
};
}  // namespace nlohmann
