#pragma once
// The review popup: shows the review of a selection in a floating panel beside it, over the app
// the user writes in, and takes it away again. At most one popup exists; it registers as the
// review overlay (opening it closes every other overlay, and any other overlay closes it).
//
// On X11 no window takes the keyboard without taking the focus: the popup takes it when it
// opens and keeps it while the user goes through the cards (accepting, skipping, Accept all and
// its undo), and gives it back to the app it came from on Return to text, when it closes by the
// user's hand and when the list empties. Losing the focus otherwise (a click elsewhere, another
// window of this app) closes the popup, as does another app becoming active. Closing by any
// route cancels the running check.

#include "capture/accessibility_source.h"
#include "common/task_scope.h"
#include "model/writing_profile.h"
#include "platform/accessibility.h"
#include "review/suggestions_view_model.h"
#include "ui/layers.h"
#include "ui/panel_placement.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class QQuickItem;
class SuggestionsPanel;
class Workspace;

struct SuggestionsWindowInputs {
    Workspace& workspace;
    Clock& clock;
    // The accessibility port; none until it is made.
    AccessibilitySource& accessibility;
    // Registers the popup as the review overlay with its close action (closing every overlay
    // registered before); gives the function that takes the entry out again, closing what was
    // registered after it, without running its own close action. The shared registry's unless
    // told.
    Layers::Registration registerLayer = Layers::sharedRegistration(Layers::Kind::review);
    std::function<WritingProfile()> defaultProfile;
    // The services of every review (the writer, clipboard, announcer, clock, reports).
    SuggestionsViewModel::Services modelServices;
    // Writes the fix that empties the list, once the text's app has the keyboard again, as one
    // step of the app's undo; none: as every other fix.
    SuggestionsViewModel::WriteFix writeLastFix = {};
    std::function<QList<PanelScreen>()> screens = {};  // the desktop's by default
    qint64 ownProcessId = 0;
    // The popup's root view, a QML type with `required property … model` and the signals
    // returnToField(), closeRequested() and changeSource().
    QString rootModule = QStringLiteral("Parlavent");
    QString rootType = QStringLiteral("SuggestionsRootView");
};

class SuggestionsWindowController : public QObject {
    Q_OBJECT
public:
    explicit SuggestionsWindowController(SuggestionsWindowInputs inputs, QObject* parent = nullptr);
    ~SuggestionsWindowController() override;

    // Opens a popup in its loading state beside `anchor` (accessibility coordinates) for the
    // selection of `element`, closing any earlier one; the caller fills the review it returns.
    SuggestionsViewModel* showLoading(const AXElement& element, const std::optional<SuggestionRange>& selectedTextRange,
                                      const std::optional<QRectF>& anchor);
    // Closes the popup, if any, stopping speech and the running check.
    void close();

    // The shown popup; none between popups.
    SuggestionsPanel* panel() const;
    SuggestionsViewModel* model() const { return m_model; }
    QQuickItem* rootView() const;
    bool isOpening() const { return m_isOpening; }
    const std::optional<qint64>& targetProcessIdentifier() const { return m_targetProcessIdentifier; }

    // Brings the app forward at `window` when that window is the app's (the one the user was in),
    // else at its topmost window.
    static void activateTargetApp(Workspace& workspace, qint64 processIdentifier, std::optional<quint64> window);
    // Whether the app in front is known and neither this app nor the target (an unknown target
    // is never left).
    static bool frontAppIsUnrelated(Workspace& workspace, qint64 ownProcessIdentifier,
                                    std::optional<qint64> targetProcessIdentifier);
    // Runs `action` once the app of `element` is frontmost, or after 0.5 s at the latest.
    static void runWhenFrontmost(Workspace& workspace, Clock& clock, Accessibility* ax, TaskScope& scope,
                                 const AXElement& element, std::function<void()> action);
    static QCoro::Task<> waitUntilFrontmost(Workspace& workspace, Clock& clock, std::optional<qint64> processIdentifier,
                                            std::function<void()> action, std::stop_token token = {});

Q_SIGNALS:
    // The popup's window drew its first frame since it was shown.
    void shownFrame();
    // The shown popup is closing, before its check is cancelled: speech it started should stop.
    void closing();
    // After the popup closed, once the text's app is in front again: the check of its selection
    // with that writing profile.
    void checkAgainRequested(const std::optional<QUuid>& profileID);
    // After the popup closed: Settings on the profile tab at the profile (none: the tab alone).
    void editProfilesRequested(const std::optional<QUuid>& profileID);
    // After the popup closed: Settings where the AI source is chosen.
    void changeSourceRequested();
    // The popup closed, by any route: the running check is cancelled (the shortcut router's press
    // counter moves past it).
    void checkCancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void closeAndReturn();
    void returnToText();
    void changeSource();

private:
    void open(SuggestionsViewModel* model, const std::optional<QRectF>& anchor);
    void tearDown();
    void releaseWatchers();
    void windowWillClose();
    void checkAgain();
    void editProfiles();
    void followContent(const std::optional<QRectF>& anchor);
    void placePanel(const std::optional<QRectF>& anchor);
    void refitPanel();
    QSizeF fittingSize() const;
    // Activates the app that owns the text, its window the popup came from when it is the
    // app's; the popup keeps showing.
    void activateTarget();
    bool writesTheLastFix() const;
    void observeActivation();
    void stopObservingActivation();
    void activeChanged();
    Accessibility* accessibility() const { return m_inputs.accessibility.accessibility(); }

    SuggestionsWindowInputs m_inputs;
    std::function<void()> m_layer;  // takes this popup's registry entry out
    QPointer<SuggestionsPanel> m_panel;
    QPointer<SuggestionsViewModel> m_model;
    QPointer<QQuickItem> m_rootView;
    std::optional<qint64> m_targetProcessIdentifier;
    std::optional<quint64> m_targetWindow;  // the active window when the popup opened
    QMetaObject::Connection m_activationObserver;
    QMetaObject::Connection m_focusObserver;
    bool m_isOpening = false;
    bool m_hadFocus = false;
    bool m_handingBack = false;  // the focus goes to the target on purpose: no closing
    bool m_awaitingFrame = false;
    TaskScope m_waits;
};
