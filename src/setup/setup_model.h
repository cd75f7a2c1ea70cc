#pragma once
// The state behind the Setup window: which step shows, the demo chosen on the demos step and which
// demos were seen or completed, the check shortcut's presses during the check demo, and the three
// models the window reads (AI services, the accessibility permission, the account). It answers the
// window's questions (is a step done, which mood the sidebar's mascot shows) and keeps sign-in and
// AI-service state current (`refresh`), making the hosted service the active one once the user has
// signed in unless an own provider is ready (`prepare`). One lives for the whole run; it outlives
// each Setup window. Main thread only.

#include "capture/accessibility_onboarding.h"
#include "cloud/account/account_model.h"
#include "navigation/setup_window_controller.h"
#include "settings/models/cloud_ai_panel_view_model.h"
#include "setup/hello_page_model.h"
#include "setup/setup_access_page_model.h"
#include "setup/setup_demos_page_model.h"
#include "setup/setup_done_page_model.h"
#include "setup/setup_sign_in_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>

#include <optional>

class OnboardingProgress;
class SetupPageServices;

enum class SetupDemo { underlines, check, rewrite, translate, predict, summarize };
inline size_t qHash(SetupDemo demo, size_t seed = 0)
{
    return ::qHash(int(demo), seed);
}

// The step's name as views and logs use it ("hello", "demos", "signIn", …), and back.
QString setupStepName(SetupStep step);
std::optional<SetupStep> setupStepNamed(const QString& name);
QString setupDemoName(SetupDemo demo);
std::optional<SetupDemo> setupDemoNamed(const QString& name);

// The default model of a provider, for activating it when setup settles the AI source.
QString setupDefaultModel(const QString& providerID);

class SetupModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString stepName READ stepName WRITE setStepName NOTIFY stepChanged)
    Q_PROPERTY(QString demoName READ demoName WRITE setDemoName NOTIFY demoChanged)
    Q_PROPERTY(int shortcutPresses READ shortcutPresses WRITE setShortcutPresses NOTIFY shortcutPressesChanged)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY stateChanged)
    Q_PROPERTY(bool accessibilityGranted READ accessibilityGranted NOTIFY stateChanged)
    Q_PROPERTY(QString sidebarMood READ sidebarMoodName NOTIFY moodChanged)
    Q_PROPERTY(int sidebarNodCount READ sidebarNodCount NOTIFY moodChanged)
    Q_PROPERTY(QString sidebarStep READ sidebarStep NOTIFY stepChanged)
    Q_PROPERTY(QStringList doneSteps READ doneSteps NOTIFY stateChanged)
    Q_PROPERTY(AccountViewModel* account READ account CONSTANT)
    Q_PROPERTY(AccessibilityOnboardingViewModel* accessibility READ accessibility CONSTANT)
    Q_PROPERTY(SetupSignInModel* signIn READ signIn CONSTANT)
    Q_PROPERTY(SetupAccessPageModel* accessPage READ accessPage CONSTANT)
    Q_PROPERTY(HelloPageModel* hello READ hello CONSTANT)
    Q_PROPERTY(SetupDonePageModel* donePage READ donePage CONSTANT)
    Q_PROPERTY(SetupDemosPageModel* demosPage READ demosPage CONSTANT)
public:
    struct Mood {
        QString name;
        int nodCount = 0;  // "nod" only: how many nods
        friend bool operator==(const Mood&, const Mood&) = default;
    };

    struct Services {
        // The window's own AI services model, apart from Settings'.
        CloudAIPanelViewModel& cloudAI;
        AccessibilityOnboardingViewModel& accessibility;
        AccountViewModel& account;
        OnboardingProgress& onboarding;
        // The check shortcut, spoken announcements and the read-aloud service of the pages.
        SetupPageServices& pages;
        // The done page's start at login.
        LaunchAtLoginViewModel* launchAtLogin = nullptr;
    };

    explicit SetupModel(Services services, QObject* parent = nullptr);
    ~SetupModel() override;

    SetupStep step() const { return m_step; }
    // Setting the step it holds changes nothing and tells no one.
    void setStep(SetupStep step);
    SetupDemo demo() const { return m_demo; }
    // Records the demo as seen even when it is already the one selected.
    void setDemo(SetupDemo demo);
    const QSet<SetupDemo>& demosSeen() const { return m_demosSeen; }
    void setDemosSeen(const QSet<SetupDemo>& seen);
    const QSet<SetupDemo>& demosDone() const { return m_demosDone; }
    void setDemosDone(const QSet<SetupDemo>& done);
    int shortcutPresses() const { return m_shortcutPresses; }
    void setShortcutPresses(int presses);
    // A demo ran to its end: recorded, and the getting-started flag marked once.
    void markDemoDone(SetupDemo demo);
    // The getting-started flag that a demo ran, without completing one (Continue).
    void markDemoRan();
    // What the demos reach: the check shortcut they show, and the read-aloud service.
    std::optional<QKeyCombination> checkShortcut() const;
    void speak(const QString& text) const;
    void stopSpeech() const;

    bool isSignedIn() const;
    bool accessibilityGranted() const;
    bool isOnCheckDemo() const { return m_step == SetupStep::demos && m_demo == SetupDemo::check; }
    bool isDone(SetupStep step) const;
    Mood sidebarMood() const;

    // Re-reads the AI-service catalog and the account's status.
    QCoro::Task<> refresh();
    // Once signed in: the hosted service becomes the active one unless an own provider is
    // selected and connected. Its failure shows as activationFailed.
    QCoro::Task<> prepare();
    // The last activation of the hosted service failed: the sign-in page offers to try again.
    bool activationFailed() const;

    // For the views.
    QString stepName() const { return setupStepName(m_step); }
    void setStepName(const QString& name);
    QString demoName() const { return setupDemoName(m_demo); }
    void setDemoName(const QString& name);
    QString sidebarMoodName() const { return sidebarMood().name; }
    int sidebarNodCount() const { return sidebarMood().nodCount; }
    // The sidebar row of the current step (help belongs to the Accessibility row); none on the
    // hello and done steps.
    QString sidebarStep() const;
    // The names of the steps that count as done.
    QStringList doneSteps() const;
    Q_INVOKABLE void startRefresh();
    Q_INVOKABLE void startPrepare();
    // The account changed: the AI services' catalog follows it.
    Q_INVOKABLE void reloadServices();
    AccountViewModel* account() const { return &m_services.account; }
    AccessibilityOnboardingViewModel* accessibility() const { return &m_services.accessibility; }
    CloudAIPanelViewModel& cloudAI() const { return m_services.cloudAI; }
    SetupSignInModel* signIn() { return &m_signIn; }
    SetupAccessPageModel* accessPage() { return &m_accessPage; }
    HelloPageModel* hello() { return &m_hello; }
    SetupDonePageModel* donePage() { return &m_donePage; }
    SetupDemosPageModel* demosPage() { return &m_demosPage; }

Q_SIGNALS:
    void stepChanged();
    void demoChanged();
    void demosSeenChanged();
    void demosDoneChanged();
    void shortcutPressesChanged();
    // Sign-in, access or the getting-started flags changed: done states and the mood follow.
    void stateChanged();
    void moodChanged();
    // The pages' requests to the app: the floating accessibility guide beside the window, the
    // documentation page about accessibility access, Write at its first sample draft.
    void accessibilityGuideRequested();
    void accessibilityDocsRequested();
    void writeSampleRequested();

private:
    // The AI services' catalog; a failure to read it keeps the one before.
    QCoro::Task<> loadServices();

    Services m_services;
    SetupStep m_step = SetupStep::demos;
    SetupDemo m_demo = SetupDemo::underlines;
    QSet<SetupDemo> m_demosSeen{SetupDemo::underlines};
    QSet<SetupDemo> m_demosDone;
    int m_shortcutPresses = 0;
    SetupSignInModel m_signIn;
    SetupAccessPageModel m_accessPage;
    HelloPageModel m_hello;
    SetupDonePageModel m_donePage;
    SetupDemosPageModel m_demosPage;
    TaskScope m_tasks;
};
