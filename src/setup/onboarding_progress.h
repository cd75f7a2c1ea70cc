#pragma once
// The getting-started flags that the tray, Settings and the review read, and the checklist's
// next step.

#include "navigation/settings_navigator.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class OnboardingProgress : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QSet<QString> visitedTabs() const = 0;
    virtual bool hasSeenSuggestion() const = 0;
    virtual bool demoRan() const = 0;
    virtual bool trayMet() const = 0;
    virtual void markTabVisited(SettingsTab tab) = 0;
    virtual void markTrayMet() = 0;
    // Once: the user has seen a suggestion.
    virtual void markSawSuggestion() = 0;

Q_SIGNALS:
    void changed();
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
