#pragma once
// The spine of checking as the user types in other apps. It follows the frontmost app through the
// workspace, decides from the inline settings, the app's kind and whether an AI source exists
// whether that app is followed at all, watches its focus through an accessibility observer, and on
// every focus change probes the focused element: an editor gets an editor session, anything else
// is left alone. It ends sessions when focus leaves, the element goes away, another app comes to
// the front or the settings stop allowing checks there, and it remembers per app and version which
// probes failed, so that an app whose lines cannot be located is not probed again in that launch.
//
// Main thread only; every wait is a task of its scope and ends with it.

#include "common/task_scope.h"
#include "inline/editor_geometry.h"
#include "inline/editor_probe.h"
#include "inline/paragraph_memory.h"
#include "inline/probe_records.h"
#include "inline/probe_report.h"
#include "platform/accessibility.h"
#include "platform/workspace.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AccessibilitySwitch;
class AISourceState;
class Clock;
class EditorSession;
class InlineSettings;
class WriteActivity;

struct InlineAssistantServices {
    Accessibility& accessibility;
    Workspace& workspace;
    AccessibilitySwitch& accessibilitySwitch;
    Clock& clock;
    InlineSettings& settings;
    ProbeRecords& records;
    qint64 ownProcessId = 0;
    AISourceState& source;
    // The session for a focused editor, over the app's remembered answers.
    std::function<std::unique_ptr<EditorSession>(const AXElement&, ParagraphMemory&)> makeSession;
    // Our own writes under way: the followed app is read only once they are over.
    WriteActivity* writes = nullptr;
};

class InlineAssistant : public QObject {
    Q_OBJECT
public:
    using Duration = std::chrono::milliseconds;
    static constexpr double messagingTimeout = 0.3;
    static constexpr Duration focusRetryEvery{500};
    static constexpr int focusRetries = 6;
    // After those, reported as a demotion, slower tries for a while: an app started just now may
    // join the accessibility bus some seconds after its window shows.
    static constexpr Duration lateFocusRetryEvery{2000};
    static constexpr int lateFocusRetries = 15;
    static constexpr Duration manualAccessibilityLook{700};
    static constexpr Duration quickRefocus{1500};
    // How long focus may be nowhere before the session's field counts as left.
    static constexpr Duration focusBlink{150};
    // A probe whose text changed while it was read is made again this long after, a few times.
    static constexpr Duration probeAgainAfter{200};
    static constexpr int textMovedProbes = 3;
    static constexpr Duration afterLapse{500};

    struct Target {
        RunningApplication app;
        AXElement element;
        std::shared_ptr<AXObserver> observer;
        QString version;
        std::optional<QDateTime> launchDate;
        bool isChromium = false;
    };
    struct Probe {
        int tier = 0;
        std::optional<InlineDemotion> failure;
    };

    explicit InlineAssistant(InlineAssistantServices services, QObject* parent = nullptr);
    ~InlineAssistant() override;

    // Runs once; later calls do nothing.
    void start();
    // The focus decision, for the element a notification named or, without one, the app's
    // focused element read afresh.
    void focusChanged(const std::optional<AXElement>& element = std::nullopt);
    // The rest of focusChanged, once the focused element is known (`given`: the events named it).
    void focusFound(const std::optional<AXElement>& element, bool given);
    void endSession();
    // Decides again on the frontmost app (also after a settings change).
    void appActivated();

    // Inline checking is on, no pause runs and the app is not switched off.
    bool checksActive(const QString& bundleIdentifier) const;
    // Checks or predictions may run in the app now.
    bool anyActive(const QString& bundleIdentifier) const;

    EditorSession* session() const { return m_session.get(); }
    const std::optional<Target>& target() const { return m_target; }
    const Probe& probe() const { return m_probe; }
    bool providerChosen() const { return m_providerChosen; }

Q_SIGNALS:
    // A session attached or ended (the overlays follow it).
    void sessionChanged();
    // The probe of the followed app ended: demoted, or through tier 2 either way.
    void probeConcluded(const InlineProbeOutcome& outcome);

private:
    void decide(const std::optional<RunningApplication>& app);
    void follow(const RunningApplication& app, const AppBundleInfo& facts);
    void dropTarget();
    void lookUpApplication();
    void prepareApplication();
    void notified(const AXElement& element, const QString& notification);
    void attachSession(const AXElement& element, Duration tier1, bool typed);
    bool heldFor(const AXElement& element);
    std::deque<std::pair<QString, EditorProbe::Ancestry>>::iterator keptAncestry(const AXElement& element);
    void probeSize(const AXElement& element, EditorProbe::Facts facts, Duration spent, bool typed);
    void probeAncestry(const AXElement& element, EditorProbe::Facts facts, Duration spent, bool typed);
    void concludeProbe(const AXElement& element, const EditorProbe::Facts& facts, Duration tier1, bool typed);
    void inNextTurn(std::function<void()> step);
    void cancelTurns();
    void typedInto(const AXElement& element);
    AXError observeApplication();
    bool stillFocused(const AXElement& editor);
    void demote(InlineDemotion demotion, Duration tier1);
    void tier2Passed(EditorGeometry::Route route, Duration tier1, Duration tier2);
    void tier2Failed(EditorSession* session, Duration tier1, Duration tier2);
    void logUnfollowed(const RunningApplication& app, const QString& why);
    void logOnceInFront(const RunningApplication& app, const QString& line);
    // An editable element that is no text field (a mail's body whose caret lies in no paragraph):
    // logged once while it keeps the focus, so that a user's report tells why nothing is checked.
    void logUnfit(const AXElement& element, const QString& role);
    void settingsChanged();
    void scheduleLapse();
    void checkSource();
    QCoro::Task<> retryFocusObserver(std::shared_ptr<AXObserver> observer, Duration started, std::stop_token token);
    QCoro::Task<> lookAgainLater(qint64 processId, std::stop_token token);
    QCoro::Task<> lookAfterBlink(std::stop_token token);
    bool putOffMovedText(const AXElement& element);
    QCoro::Task<> probeAgainLater(AXElement element, std::stop_token token);
    InlineProbeOutcome outcome(std::optional<InlineDemotion> failure, Duration tier1) const;
    Duration now() const;
    void holdForWrite();
    void resumeAfterWrite();

    InlineAssistantServices m_services;
    std::optional<Target> m_target;
    std::unique_ptr<EditorSession> m_session;
    QHash<QString, std::shared_ptr<ParagraphMemory>> m_memories;
    bool m_started = false;
    bool m_providerChosen = false;
    Probe m_probe;
    QList<AXElement> m_demotedEditors;
    struct Ended {
        QString bundleIdentifier;
        QString text;
        Duration at;
    };
    std::optional<Ended> m_lastEnded;
    std::optional<AXElement> m_typedInto;  // the element whose typing moves the focus now
    std::optional<AXElement> m_failedProbe;  // the focused element that failed tier 1 last
    // The element whose text changed while its probe read it, and how many probes in a row saw that.
    std::optional<std::pair<AXElement, int>> m_textMoved;
    // Counts the focus searches asked without waiting: only the latest one's answer counts.
    quint64 m_focusSearches = 0;
    // Counts the decisions on the focus: a step left for a later turn runs only within its own.
    quint64 m_turns = 0;
    std::optional<AXElement> m_pending;  // the element whose probe or session a later turn goes on with
    // The probe's ancestry of the last elements probed, by their identity.
    static constexpr std::size_t ancestriesKept = 16;
    std::deque<std::pair<QString, EditorProbe::Ancestry>> m_ancestries;
    std::optional<qint64> m_unfollowedLogged;  // the app in front whose kind or composer was logged
    std::optional<AXElement> m_unfitLogged;    // the focused editable element last logged as no field
    // While one of our own writes is under way: what came meanwhile, done once it is over.
    struct HeldWork {
        bool decide = false;
        bool focus = false;
        bool announce = false;  // the session's route and first showing wait
        std::optional<AXElement> focused;
        std::vector<std::pair<AXElement, QString>> notices;
    };
    std::optional<HeldWork> m_held;
    std::optional<Duration> m_focusLeftAt;  // when a search last found the focus nowhere, the session still on
    // Last, so that their tasks end before the fields they use.
    TaskScope m_source;
    TaskScope m_lapsing;
    TaskScope m_following;  // cancelled whenever the target changes
    TaskScope m_focusBlink;
    TaskScope m_probeAgain;
};
