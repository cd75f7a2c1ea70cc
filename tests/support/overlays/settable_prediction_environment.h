#pragma once
// The predictions' surroundings as a test sets them: the switches and the desktop are fields, the
// service answers `reply`, the field has no geometry and takes no write; it records the requests,
// the posted Tabs and the announcements. A test with a field of its own overrides its methods.

#include "overlays/prediction_environment.h"

#include <vector>

class SettablePredictionEnvironment : public PredictionEnvironment {
public:
    bool hostedOn() const override { return hosted; }
    bool ownKeyOn() const override { return ownKey; }
    bool secureInputOn() const override { return secureInput; }
    bool onlyPillsOpen() const override { return !otherOverlay; }
    SuggestionSteeringContext steering() const override { return steeringContext; }
    std::optional<QStringList> languages() override { return offeredLanguages; }
    QCoro::Task<PredictReply> ask(PredictRequest request) override
    {
        requests.push_back(request);
        co_return reply;
    }
    std::optional<EditorGeometry::CaretSpot> caretSpot(qint64, const QString&) override { return std::nullopt; }
    std::optional<QRectF> visibleFrame() override { return std::nullopt; }
    std::optional<qint64> liveCaret() override { return std::nullopt; }
    bool composing() override { return inputMethodComposing; }
    QCoro::Task<bool> write(qint64, QString) override { co_return false; }
    void postTab() override { ++tabsPosted; }
    void announce(const QString& text, std::function<bool()>) override { announced.push_back(text); }
    bool darkAppearance() const override { return dark; }

    bool hosted = true;
    bool ownKey = false;
    bool secureInput = false;
    bool inputMethodComposing = false;
    // An overlay other than the pills is open.
    bool otherOverlay = false;
    SuggestionSteeringContext steeringContext;
    std::optional<QStringList> offeredLanguages;
    PredictReply reply;
    bool dark = false;

    std::vector<PredictRequest> requests;
    int tabsPosted = 0;
    std::vector<QString> announced;
};
