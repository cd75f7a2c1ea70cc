#pragma once
// How a whole checked text sounds to its reader: one or two tone labels, whether that tone suits
// the writing context, and for each label that does not the phrase that carries it. Read from the
// extra element a check reply carries when a reading was asked for.

#include "common/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

struct CheckObservers;

enum class ToneLabel {
    friendly,
    appreciative,
    confident,
    direct,
    formal,
    casual,
    unsure,
    apologetic,
    impatient,
    cold,
    accusatory,
    disappointed,
};

// The English words the prompt lists and the model returns; matched exactly (case-sensitive).
template <>
inline constexpr auto json::rawValues<ToneLabel> = json::RawValues<ToneLabel, 12>{{{
    {ToneLabel::friendly, "Friendly"},
    {ToneLabel::appreciative, "Appreciative"},
    {ToneLabel::confident, "Confident"},
    {ToneLabel::direct, "Direct"},
    {ToneLabel::formal, "Formal"},
    {ToneLabel::casual, "Casual"},
    {ToneLabel::unsure, "Unsure"},
    {ToneLabel::apologetic, "Apologetic"},
    {ToneLabel::impatient, "Impatient"},
    {ToneLabel::cold, "Cold"},
    {ToneLabel::accusatory, "Accusatory"},
    {ToneLabel::disappointed, "Disappointed"},
}}};

inline size_t qHash(ToneLabel label, size_t seed = 0) noexcept
{
    return qHash(json::rawValue(label), seed);
}

struct ToneReading {
    struct Reason {
        ToneLabel label = ToneLabel::friendly;  // one of the reading's labels
        QString quote;  // a phrase of the checked text, trimmed

        friend bool operator==(const Reason&, const Reason&) = default;
    };

    std::vector<ToneLabel> labels;  // one or two, distinct, most noticeable first
    bool fits = false;  // the tone suits the writing context
    std::vector<Reason> because;  // empty whenever fits

    // The reading in one element of a reply array, or none when the element is not a valid one.
    static std::optional<ToneReading> fromJson(const Json& element, QStringView checkedText);

    // Hands a reading to the tone observer on the main thread; does nothing without a reading or
    // without an observer.
    static QCoro::Task<> deliver(std::optional<ToneReading> reading, const CheckObservers& observers);

    friend bool operator==(const ToneReading&, const ToneReading&) = default;
};
