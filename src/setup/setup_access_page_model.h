#pragma once
// What the Setup window's Accessibility page shows and does. On Linux "access" is the desktop's
// accessibility switch: "Grant Access…" asks the desktop to turn it on (or opens its settings) and
// shows the floating guide; the page then waits and turns to "Access is on" by itself. The page's
// state and its texts that name the settings are pure functions (`setup_access::`), so they are
// tested without a view. Main thread only.

#include <QObject>
#include <QString>

#include <functional>

class AccessibilityOnboardingViewModel;

namespace setup_access {

// The page's three looks, decided in this order: granted wins over requested.
enum class PageState { firstLook, waiting, granted };
PageState pageState(bool granted, bool hasRequestedAccess);
QString pageStateName(PageState state);

// The desktop's switch as the picture and the guide name it.
QString switchName();
// The picture's caption: where the switch lives ("SETTINGS › ACCESSIBILITY").
QString illustrationCaption(const QString& settingsPath);
// The picture read as one element: "In Settings › Accessibility, turn on Assistive technologies."
QString illustrationLabel(const QString& settingsPath);
// The waiting card's red line when the settings could not be opened.
QString openFailure(const QString& settingsPath);
// The hint of "Show the Guide Again".
QString showGuideHint(const QString& paneName);

}  // namespace setup_access

class SetupAccessPageModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ stateName NOTIFY changed)
    Q_PROPERTY(bool granted READ granted NOTIFY changed)
    Q_PROPERTY(bool deepLinkFailed READ deepLinkFailed NOTIFY changed)
    Q_PROPERTY(QString switchName READ switchName CONSTANT)
    Q_PROPERTY(QString illustrationCaption READ illustrationCaption CONSTANT)
    Q_PROPERTY(QString illustrationLabel READ illustrationLabel CONSTANT)
    Q_PROPERTY(QString openFailure READ openFailure CONSTANT)
    Q_PROPERTY(QString showGuideHint READ showGuideHint CONSTANT)
public:
    explicit SetupAccessPageModel(AccessibilityOnboardingViewModel& access, QObject* parent = nullptr);

    setup_access::PageState state() const;
    QString stateName() const { return setup_access::pageStateName(state()); }
    bool granted() const;
    bool deepLinkFailed() const;
    static QString switchName() { return setup_access::switchName(); }
    static QString illustrationCaption();
    static QString illustrationLabel();
    static QString openFailure();
    static QString showGuideHint();

    // "Grant Access…": asks for access, then shows the guide (unless the switch is on already).
    Q_INVOKABLE void grantAccess();
    // "Show the Guide Again": opens the settings again, keeps whether that failed, re-checks and
    // shows the guide.
    Q_INVOKABLE void showGuideAgain();
    Q_INVOKABLE void openDocs();

Q_SIGNALS:
    void changed();
    // The floating guide is to show beside the Setup window.
    void guideRequested();
    // The documentation page about accessibility access is to open in the browser.
    void docsRequested();

private:
    AccessibilityOnboardingViewModel& m_access;
};
