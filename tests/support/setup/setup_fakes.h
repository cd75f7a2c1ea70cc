#pragma once
// Doubles of the onboarding progress, the Setup window and what its controller reaches;
// each records what it was asked and answers what the test set.

#include "navigation/setup_window_controller.h"
#include "setup/onboarding_progress.h"
#include "setup/quick_setup_window_controller.h"
#include "setup/setup_page_services.h"
#include "setup/setup_window_environment.h"
#include "support/common/call_log.h"

#include <utility>
#include <vector>

class FakeOnboarding final : public OnboardingProgress {
public:
    QSet<QString> visitedTabs() const override { return visited; }
    bool hasSeenSuggestion() const override { return suggestionSeen; }
    bool demoRan() const override { return demo; }
    bool helloShown() const override { return hello; }
    bool trayMet() const override { return met; }
    void markTabVisited(SettingsTab tab) override { visited.insert(settings::tabId(tab)); }
    void markTrayMet() override { met = true; }
    void markSawSuggestion() override { suggestionSeen = true; }
    void markDemoRan() override { demo = true; }
    void markHelloShown() override { hello = true; }
    QSet<QString> visited;
    bool suggestionSeen = false;
    bool demo = false;
    bool hello = false;
    bool met = false;
};

class FakeSetup final : public SetupWindowController {
public:
    explicit FakeSetup(CallLog& callLog) : log(callLog) {}
    void show(SetupStep step) override { shownAt.push_back(step); }
    void showIfNeeded() override { log << "setup.showIfNeeded"; }
    bool consumeShortcutPress() override { return demoTakesPress; }
    bool isWaitingForAccessibility() override { return waitsForAccessibility; }
    std::optional<QRectF> visibleFrame() const override { return frame; }
    void bringForward() override { log << "setup.bringForward"; }
    CallLog& log;
    std::vector<SetupStep> shownAt;
    bool demoTakesPress = false;
    bool waitsForAccessibility = true;
    std::optional<QRectF> frame;
};

// One Setup window: visible and key as the test says; closing it tells the controller.
class FakeSetupWindow final : public SetupWindowHost {
public:
    bool isVisible() const override { return visible; }
    bool isKey() const override { return key; }
    void raise() override
    {
        visible = true;
        key = true;
        ++raises;
    }
    void conceal() override
    {
        visible = true;
        concealed = true;
    }
    void reveal() override
    {
        concealed = false;
        raise();
    }
    void close() override
    {
        visible = false;
        Q_EMIT closed();
    }
    QRectF mapToScreen(const QRectF& rect) const override { return rect.translated(origin); }
    QRectF frame() const override { return {origin, QSizeF(720, 480)}; }

    bool visible = false;
    bool key = false;
    int raises = 0;
    bool concealed = false;
    QPointF origin{100, 50};
};

// The hello entry's overlay: records what the entry did to it.
class RecordingHelloOverlay final : public HelloOverlay {
public:
    explicit RecordingHelloOverlay(QStringList& events) : log(events) {}
    void hidePlate() override { log << "plate hidden"; }
    void close() override { log << "closed"; }
    QStringList& log;
};

// What the Setup window's controller reaches: ready, untrusted and without a tray place or a
// screen until the test says otherwise; each window made is a FakeSetupWindow, each overlay (when
// composited) records into overlayEvents, and sounds, speech stops and flights are counted.
class FakeSetupEnvironment : public SetupWindowEnvironment {
public:
    explicit FakeSetupEnvironment(SetupModel::Services services) : m_services(services) {}

    bool isReady() override { return ready; }
    SetupModel::Services modelServices() override { return m_services; }
    bool isTrusted() override { return trusted; }
    std::unique_ptr<SetupWindowHost> makeWindow(SetupModel&, SetupWindowActions&) override
    {
        ++windowsMade;
        auto made = std::make_unique<FakeSetupWindow>();
        window = made.get();
        return made;
    }
    std::unique_ptr<HelloOverlay> makeHelloOverlay(SetupWindowHost&) override
    {
        if (!composited)
            return nullptr;
        return std::make_unique<RecordingHelloOverlay>(overlayEvents);
    }
    void startHelloSounds() override { ++soundStarts; }
    void stopSpeech() override { ++speechStops; }
    std::optional<QRectF> statusItemFrame() override { return statusItem; }
    std::optional<QRectF> screenArea() override { return availableArea; }
    void fly(const QRectF& from, const QRectF& to) override { flights.emplace_back(from, to); }

    bool ready = true;
    bool trusted = false;
    bool composited = false;
    std::optional<QRectF> statusItem;
    std::optional<QRectF> availableArea;
    FakeSetupWindow* window = nullptr;
    int windowsMade = 0;
    QStringList overlayEvents;
    int soundStarts = 0;
    int speechStops = 0;
    std::vector<std::pair<QRectF, QRectF>> flights;

private:
    SetupModel::Services m_services;
};

// What the Setup pages reach: the shortcut the test set, announcements, read-alouds and speech
// stops recorded.
class FakeSetupPages final : public SetupPageServices {
public:
    std::optional<QKeyCombination> checkShortcut() override { return shortcut; }
    void announce(const QString& text) override { announcements << text; }
    void speak(const QString& text) override { spoken << text; }
    void stopSpeech() override { ++speechStops; }
    std::optional<QKeyCombination> shortcut;
    QStringList announcements;
    QStringList spoken;
    int speechStops = 0;
};
