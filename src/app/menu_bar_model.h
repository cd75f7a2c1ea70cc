#pragma once
// The observable state behind the status item and the tray: the AI source, the focused tile,
// the moment time-dependent texts are computed for, the mascot's one-shot mood, and everything
// derived from them and the app's other models (checklist, badge key, source line, rows, …).

#include "app/tray_tile.h"
#include "cloud/check_sources.h"
#include "common/debouncer.h"
#include "mascot/animated_mark.h"
#include "setup/onboarding_progress.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class AccessibilityTrust;
class AccountViewModel;
class AppUpdater;
class Clock;
class FeedbackLink;
class HotkeyCenter;
class HotkeyStatus;
class InlineSettings;
class UpdatedNotice;
class UpdateRequired;

// The models the menu bar reads; all outlive it.
struct MenuBarInputs {
    Clock& clock;
    AppUpdater& updater;
    UpdateRequired& updateRequired;
    UpdatedNotice& updatedNotice;
    InlineSettings& inlineSettings;
    HotkeyStatus& hotkeyStatus;
    OnboardingProgress& onboarding;
    AccessibilityTrust& accessibilityTrust;
    AccountViewModel& account;
    FeedbackLink& feedback;
    HotkeyCenter& shortcuts;
    // How long a mood's one-shot motion lasts.
    std::function<std::chrono::milliseconds(const AnimatedMark::Mood&)> moodDuration;
    // The store page of the browser extension; none hides its entry.
    std::optional<QUrl> extensionStoreLink = {};
};

struct SourceLine {
    QString title;
    std::optional<QString> detail;
    friend bool operator==(const SourceLine&, const SourceLine&) = default;
};

class MenuBarModel : public QObject {
    Q_OBJECT
public:
    explicit MenuBarModel(MenuBarInputs inputs, QObject* parent = nullptr);

    const std::optional<CheckSources>& sources() const { return m_sources; }
    void setSources(const std::optional<CheckSources>& sources);
    std::optional<TrayTile> focused() const { return m_focused; }
    void setFocused(std::optional<TrayTile> tile);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);
    const std::optional<AnimatedMark::Mood>& oneShot() const { return m_oneShot; }
    bool updatedGreeted() const { return m_updatedGreeted; }
    void setUpdatedGreeted(bool greeted);
    const std::optional<QString>& badgeSeen() const { return m_badgeSeen; }
    void setBadgeSeen(const std::optional<QString>& key);

    GettingStartedChecklist checklist() const;
    bool setupUnfinished() const;
    bool showsUpdatedRow() const;
    std::optional<QString> badgeKey() const;
    bool canCheck() const;
    std::optional<HostedCredits> credits() const;
    std::optional<double> usedShare() const;
    SourceLine sourceLine() const;
    AnimatedMark::Mood restingMood() const;
    TrayRows rows() const;
    // The keys of the first shortcut (in their order) with a registration problem; the empty
    // text when it has no keys; none when no shortcut has a problem.
    std::optional<QString> shortcutProblemKeys() const;
    bool hasShortcutProblem() const;

    // Plays a mood once over the resting mood; none ends a running one.
    void playOneShot(std::optional<AnimatedMark::Mood> mood);

    const MenuBarInputs& inputs() const { return m_inputs; }

Q_SIGNALS:
    // Any stored field or any model it reads changed.
    void changed();

private:
    void endOneShot();

    MenuBarInputs m_inputs;
    std::optional<CheckSources> m_sources;
    std::optional<TrayTile> m_focused;
    QDateTime m_now;
    std::optional<AnimatedMark::Mood> m_oneShot;
    bool m_updatedGreeted = false;
    std::optional<QString> m_badgeSeen;
    Debouncer m_oneShotEnd;  // last: its action uses the fields above
};
