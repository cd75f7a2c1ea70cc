#pragma once
// The review road: where a shortcut press leads (the action windows, the review popup, the check
// start), the popup and the check start it owns, the fix the popup writes back into the selection,
// and where a review's offers lead (sign-in, the pricing page, the updater and its refusal, Write
// for a text too long to check at once): the requests for features above are its signals, which
// the app connects. Main thread only.

#include "capture/accessibility_writer.h"
#include "capture/hotkey_press_router.h"
#include "flows/check_start.h"
#include "flows/review_flow_host.h"
#include "flows/selection_action_windows.h"
#include "review/suggestions_window_controller.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <memory>
#include <optional>

class AccessibilityTrust;
class AccountViewModel;
class CopyToRead;
class PressTargets;
class PressTargetsAbove;
class StoredInlineSettings;

// What the selection pill reads beyond the overlays: its switches in the settings, whether
// accessibility is on, the selection's reads (the router's reader) and copy. Its actions are
// signals of `SelectionPill`, which the app connects.
struct SelectionPillNeeds {
    const StoredInlineSettings& settings;
    const AccessibilityTrust& trust;
    ShortcutPressRouter& router;
    CopyToRead& copyToRead;
};

struct ReviewFlowInputs {
    ShortcutPressRouter& router;
    AccessibilityTrust& trust;
    CopyToRead& copyToRead;
    SelectionActionWindows& actionWindows;
    AccountViewModel& account;
    // The writer; none until launching finishes.
    AccessibilitySource& accessibility;
    // The popup's and the check start's inputs, made at the first check, and the refusal of this
    // version by the service.
    ReviewFlowHost& host;
    // The pricing page.
    QUrl upgradeURL;
};

class ReviewFlow : public QObject {
    Q_OBJECT
public:
    explicit ReviewFlow(ReviewFlowInputs inputs, QObject* parent = nullptr);
    ~ReviewFlow() override;

    SuggestionsWindowController& popup();
    CheckStart& checkStart();
    // Closes the popup, when it was ever made.
    void closePopup();

    // Where a press leads: the action windows, the popup and the check start, else `above`, which
    // must outlive the flow.
    PressTargets& pressTargets(PressTargetsAbove& above);
    // What the selection pill reads: its switches in the settings, the selection's reads and copy.
    SelectionPillNeeds selectionPillNeeds(StoredInlineSettings& settings);
    // The popup's fix at its place in the read selection, in one step; a fix that does not lie
    // inside the selection is refused, with the reason.
    WriteResult writeLastFix(const Suggestion& fix, const AXElement& element, const std::optional<SuggestionRange>& selection);
    // Waits for a write in an event loop of its own that holds the user's input back until the
    // write ends: a paste needs this process to hand the app its clipboard meanwhile.
    static WriteResult waitForWrite(QCoro::Task<WriteResult> write);
    // Where a review's offers lead.
    void wireReview(SuggestionsViewModel& model);

Q_SIGNALS:
    // Settings at a tab: the account where a sign-in continues, the profiles, the AI source.
    void settingsRequested(SettingsTab tab);
    // Write with a text the review could not check at once, as a new draft.
    void openInWriteRequested(const QString& text);
    void updateCheckRequested();
    void pageRequested(const QUrl& url);
    // The check start's: the user has seen a suggestion; a check asks for the offered languages.
    void suggestionSeen();
    void offeredLanguagesWanted();
    // The popup's: it is closing, so the speech it started stops.
    void popupClosing();

private:
    ReviewFlowInputs m_inputs;
    std::optional<SuggestionsWindowController> m_popup;
    std::optional<CheckStart> m_checkStart;
    std::unique_ptr<PressTargets> m_pressTargets;
};
