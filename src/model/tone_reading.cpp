/*
 * Reads a tone reading from a JSON element and passes it to the tone observer. A flaw in the
 * required parts gives no reading at all, while unusable entries in the lists are just skipped.
 * Labels are collected before reasons, because a reason counts only if its label was kept.
 */
#include "model/tone_reading.h"

#include "common/async.h"
#include "common/icu_text.h"
#include "model/check_observers.h"

#include <algorithm>

namespace {

constexpr size_t maximumLabels = 2;

std::optional<ToneLabel> labelOf(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    return json::fromRawValue<ToneLabel>(icu_text::trimmedHorizontally(json::fromStd(value.get<std::string>())));
}

std::optional<ToneReading::Reason> reasonOf(const Json& element, const std::vector<ToneLabel>& labels, QStringView checkedText)
{
    if (!element.is_object())
        return std::nullopt;
    const auto label = element.find("label");
    const auto quote = element.find("quote");
    if (label == element.end() || quote == element.end() || !quote->is_string())
        return std::nullopt;
    const std::optional<ToneLabel> reasonLabel = labelOf(*label);
    if (!reasonLabel || std::find(labels.begin(), labels.end(), *reasonLabel) == labels.end())
        return std::nullopt;
    const QString quoteText = json::fromStd(quote->get<std::string>());
    const QStringView trimmed = icu_text::trimmed(quoteText);
    // The quote must occur in the checked text exactly, including letter case, so a paraphrase is
    // dropped.
    if (trimmed.isEmpty() || !checkedText.contains(trimmed, Qt::CaseSensitive))
        return std::nullopt;
    // The trimmed view points into the local quoteText, so the reason needs its own copy.
    return ToneReading::Reason{*reasonLabel, trimmed.toString()};
}

}  // namespace

std::optional<ToneReading> ToneReading::fromJson(const Json& element, QStringView checkedText)
{
    if (!element.is_object())
        return std::nullopt;
    const auto tone = element.find("tone");
    if (tone == element.end() || !tone->is_object())
        return std::nullopt;
    const auto fits = tone->find("fits");
    if (fits == tone->end() || !fits->is_boolean())
        return std::nullopt;
    const auto labels = tone->find("labels");
    if (labels == tone->end() || !labels->is_array())
        return std::nullopt;

    ToneReading reading;
    reading.fits = fits->get<bool>();
    for (const Json& value : *labels) {
        const std::optional<ToneLabel> label = labelOf(value);
        if (label && std::find(reading.labels.begin(), reading.labels.end(), *label) == reading.labels.end())
            reading.labels.push_back(*label);
    }
    // Unknown and repeated labels were skipped above, so a list with entries can still end up here
    // with none.
    if (reading.labels.empty())
        return std::nullopt;
    // The cut comes before the reasons are read, so a reason for a third label is dropped with it.
    if (reading.labels.size() > maximumLabels)
        reading.labels.resize(maximumLabels);

    const auto because = tone->find("because");
    // Reasons are read only for a tone that does not fit. If they are missing or unusable, the
    // reading still stands without them.
    if (!reading.fits && because != tone->end() && because->is_array()) {
        for (const Json& value : *because)
            if (std::optional<Reason> reason = reasonOf(value, reading.labels, checkedText))
                reading.because.push_back(std::move(*reason));
    }
    return reading;
}

QCoro::Task<> ToneReading::deliver(std::optional<ToneReading> reading, const CheckObservers& observers)
{
    if (!reading || !observers.tone)
        co_return;
    // On the main thread, while a producer on another thread waits (as for groups).
    callOnMainThread([&] { observers.tone(*reading); });
}
