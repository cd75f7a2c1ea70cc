#pragma once
// The getting-started flags that the tray, Settings, the review and Setup read, and the
// checklist's next step. A flag goes from false to true once and never back; the visited tabs
// only grow.

#include "navigation/settings_navigator.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class Defaults;

class OnboardingProgress : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QSet<QString> visitedTabs() const = 0;
    virtual bool hasSeenSuggestion() const = 0;
    virtual bool demoRan() const = 0;
    virtual bool helloShown() const = 0;
    virtual bool trayMet() const = 0;
    // Each marker records its flag once; repeated calls change and write nothing.
    virtual void markTabVisited(SettingsTab tab) = 0;
    virtual void markTrayMet() = 0;
    virtual void markSawSuggestion() = 0;
    virtual void markDemoRan() = 0;
    virtual void markHelloShown() = 0;

Q_SIGNALS:
    void changed();
};

// The flags in the preferences. They are read once, when it is made; from then on what it holds
// is the truth for the run, and each marker writes only the flag it changed.
class StoredOnboardingProgress final : public OnboardingProgress {
    Q_OBJECT
public:
    explicit StoredOnboardingProgress(Defaults& defaults, QObject* parent = nullptr);

    QSet<QString> visitedTabs() const override { return m_visitedTabs; }
    bool hasSeenSuggestion() const override { return m_sawSuggestion; }
    bool demoRan() const override { return m_demoRan; }
    bool helloShown() const override { return m_helloShown; }
    bool trayMet() const override { return m_trayMet; }
    void markTabVisited(SettingsTab tab) override;
    void markTrayMet() override;
    void markSawSuggestion() override;
    void markDemoRan() override;
    void markHelloShown() override;

private:
    Defaults& m_defaults;
    QSet<QString> m_visitedTabs;
    bool m_sawSuggestion = false;
    bool m_demoRan = false;
    bool m_helloShown = false;
    bool m_trayMet = false;
};

// The five checklist flags, in this order.
struct GettingStartedChecklist {
    bool accessibilityGranted = false;
    bool aiSourceReady = false;
    bool shortcutsTabVisited = false;
    bool suggestionSeen = false;
    bool demoRan = false;
};

enum class GettingStartedStep { aiSource, accessibility, shortcuts, tryCheck };

// The first unfinished item: AI source, Accessibility, shortcuts tab, then trying a check (done
// when a suggestion was seen or a demo ran); none when all four are done.
std::optional<GettingStartedStep> gettingStartedNextStep(const GettingStartedChecklist& checklist);

// How many of the four items are done (trying a check counts when a suggestion was seen or a
// demo ran).
int gettingStartedDoneCount(const GettingStartedChecklist& checklist);
