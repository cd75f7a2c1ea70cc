/*
 * Writes suggestion reports as JSON and words their failures. A whole report becomes one flat
 * object whose keys depend on which answer it holds. An answer on its own becomes an object with a
 * single key naming the case, and that form can also be read back. Both writers visit the answer
 * with one lambda for each case, so a new case without a handler does not compile; the reader is a
 * chain of string comparisons and gets no such check.
 */
#include "model/suggestion_report.h"

const char* SuggestionReport::Failure::what() const noexcept
{
    // Every path returns a string literal, so the pointer stays valid after the exception is gone
    // and nothing is allocated in a noexcept function.
    switch (m_kind) {
    case Kind::paused: return "reports are paused";
    case Kind::limited: return "too many reports";
    case Kind::signedOut: return "signed out";
    case Kind::failed: break;
    }
    return "report failed";
}

namespace {

// Merges several lambdas into one object for std::visit. The using line puts their call operators
// in one overload set; without it the call would be ambiguous.
template <class... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;  // for compilers without aggregate deduction

}  // namespace

void to_json(Json& json, const SuggestionReport& report)
{
    using Reason = SuggestionReport::Reason;
    json = Json::object();
    // The handlers set these two flags for the shared keys written after the visit. A parlavent
    // answer gets context and may carry a note, an own-key answer gets context but no note, and
    // both ask answers keep the defaults: a note but no context.
    bool writesContext = false;
    bool carriesNote = true;
    std::visit(Overloaded{
                   [&](const SuggestionReport::ParlaventAnswer& answer) {
                       json["answer"] = "parlavent";
                       // Sent as stored, but only when it is a UUID at all.
                       if (answer.requestID && parseUuid(*answer.requestID))
                           json["requestId"] = *answer.requestID;
                       json["endpoint"] = answer.endpoint;
                       json::putOptional(json, "item", report.item);
                       writesContext = true;
                   },
                   [&](const SuggestionReport::OwnKeyAnswer& answer) {
                       json["answer"] = "own-key";
                       json["provider"] = answer.provider;
                       json["model"] = answer.model;
                       writesContext = true;
                       carriesNote = false;
                   },
                   [&](const SuggestionReport::AskAnswer& answer) {
                       json["kind"] = "ask";
                       json["id"] = answer.id;
                   },
                   [&](const SuggestionReport::DeclinedAskAnswer& answer) {
                       // Shares its kind with the ask above; a receiver can tell them apart by
                       // "declined" as against "id".
                       json["kind"] = "ask";
                       json["declined"] = answer.declined;
                       json["ask"] = answer.ask;
                       // Written as an explicit null when there is no preset, so the key is
                       // present in each declined ask.
                       json["preset"] = answer.preset ? Json(*answer.preset) : Json(nullptr);
                   },
               },
               report.answer);
    if (writesContext) {
        json["surface"] = report.surface;
        json["mode"] = report.mode;
        json::putOptional(json, "scope", report.scope);
        json::putOptional(json, "category", report.category);
        json["source"] = "model";
    }
    json["reason"] = report.reason;
    // A note goes out only with the reason "other"; with another reason it is dropped silently,
    // even if filled in.
    if (carriesNote && report.reason == Reason::other && report.note && !report.note->isEmpty())
        json["note"] = *report.note;
}

namespace nlohmann {

// The helpers below need the leading colons: inside this namespace a plain json would name the
// library's own type.
void adl_serializer<SuggestionReport::Answer>::to_json(ordered_json& json, const SuggestionReport::Answer& answer)
{
    Json payload = Json::object();
    const char* caseKey = "";
    std::visit(Overloaded{
                   [&](const SuggestionReport::ParlaventAnswer& value) {
                       // The ID's key is "requestID" here but "requestId" in the flat report, so
                       // the two forms are not interchangeable.
                       caseKey = "parlavent";
                       ::json::putOptional(payload, "requestID", value.requestID);
                       payload["endpoint"] = value.endpoint;
                   },
                   [&](const SuggestionReport::OwnKeyAnswer& value) {
                       caseKey = "ownKey";
                       payload["provider"] = value.provider;
                       payload["model"] = value.model;
                   },
                   [&](const SuggestionReport::AskAnswer& value) {
                       caseKey = "ask";
                       payload["id"] = value.id;
                   },
                   [&](const SuggestionReport::DeclinedAskAnswer& value) {
                       caseKey = "declinedAsk";
                       payload["declined"] = value.declined;
                       payload["ask"] = value.ask;
                       ::json::putOptional(payload, "preset", value.preset);
                   },
               },
               answer);
    // The wrapper comes last because the key is known only after the visit. An ask with id "a1"
    // gives {"ask":{"id":"a1"}}.
    json = Json::object();
    json[caseKey] = std::move(payload);
}

void adl_serializer<SuggestionReport::Answer>::from_json(const ordered_json& json, SuggestionReport::Answer& answer)
{
    using ::json::optional;
    using ::json::required;
    // The last branch below compares nothing, so a case added to this list without its own branch
    // would be read as a declined ask.
    const std::string caseKey = ::json::oneKeyCase(json, {"parlavent", "ownKey", "ask", "declinedAsk"});
    const Json& payload = json.at(caseKey);
    if (caseKey == "parlavent") {
        answer = SuggestionReport::ParlaventAnswer{optional<QString>(payload, "requestID"),
                                                   required<SuggestionReport::Endpoint>(payload, "endpoint")};
    } else if (caseKey == "ownKey") {
        // Values are matched by position, and both are strings, so swapping them would still
        // compile.
        answer = SuggestionReport::OwnKeyAnswer{required<QString>(payload, "provider"), required<QString>(payload, "model")};
    } else if (caseKey == "ask") {
        answer = SuggestionReport::AskAnswer{required<QString>(payload, "id")};
    } else {
        answer = SuggestionReport::DeclinedAskAnswer{required<QString>(payload, "declined"), required<QString>(payload, "ask"),
                                                     optional<QString>(payload, "preset")};
    }
}

}  // namespace nlohmann
