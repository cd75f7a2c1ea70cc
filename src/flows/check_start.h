#pragma once
// The start of a check of a read selection and its detection stream: opens the review popup in
// its loading state, estimates the answer, refuses texts that are too long before anything is
// sent, and runs the detection task that asks the AI source for suggestions and feeds what
// streams in (groups, the tone reading, the final answer or failure) into the review. The
// shortcut router's press counter orders it: work of a check delivers only while the counter
// still has the value the check started with. Main thread only.

#include "capture/check_outcome.h"
#include "capture/hotkey_press_router.h"
#include "cloud/check_sources.h"
#include "flows/check_start_services.h"
#include "model/check_observers.h"
#include "model/provider_catalog.h"
#include "model/suggestion_request.h"
#include "model/tone_reading.h"
#include "model/writing_profile.h"
#include "platform/workspace.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>
#include <stop_token>
#include <variant>

class Clock;
class InlineSettings;
class LanguageRecognizer;
class SuggestionsViewModel;
struct CheckTargets;

struct CheckStartInputs {
    // Opens the review popup in its loading state for a selection (element, range, rectangle).
    std::function<SuggestionsViewModel*(const SelectionContext&)> showLoading;
    CheckStartServices& services;
    // The offer to check as you type after an answer: none of these, no offer.
    InlineSettings* inlineSettings = nullptr;
    const LanguageRecognizer* recognizer = nullptr;
    Clock* clock = nullptr;
    // This app's own desktop entry id: the offer is never made for it.
    QString ownBundleIdentifier;
};

class CheckStart : public QObject {
    Q_OBJECT
public:
    CheckStart(ShortcutPressRouter& router, CheckStartInputs inputs, QObject* parent = nullptr);

    // The router's check of a read selection: the popup, the clipboard fallback, the review's
    // requests for another profile and a tone rewrite, then the check with the profile (none or
    // unknown: the default one).
    void checkSelection(const SelectionContext& context, const std::optional<QString>& profileId);
    void startCheck(const SelectionContext& context, const WritingProfile& profile, SuggestionsViewModel* model,
                    SuggestionMode mode);
    // The check again in rewrite mode, with the instruction chosen by the tone that was read.
    void rewriteTone(ToneLabel label, SuggestionsViewModel* model, const SelectionContext& context);
    // The cloud leg: every failure becomes the texts to show. Never throws.
    QCoro::Task<CheckOutcome> requestSuggestions(SuggestionRequest request, CheckObservers observers, std::stop_token token);

    // After an answer: offers checking as you type once per review, where it could run.
    void offerAutoCheck(SuggestionsViewModel& model, const SelectionContext& context);

    // The instruction a tone rewrite puts before the profile's own.
    static QString toneInstruction(ToneLabel label);

Q_SIGNALS:
    // The user has seen a suggestion (onboarding).
    void suggestionSeen();
    // As each check starts, so that the offered languages are current when its answer comes: the
    // ask to refresh them (at most once a day).
    void offeredLanguagesWanted();

private:
    struct Detection {
        qint64 generation = 0;
        QPointer<SuggestionsViewModel> model;
        SuggestionRequest request;
        SuggestionMode mode = SuggestionMode::check;
        SelectionContext context;
    };
    QCoro::Task<> runDetection(Detection detection, std::stop_token token);
    QCoro::Task<> refreshSources(QPointer<SuggestionsViewModel> model, std::optional<qint64> generation);
    QString checkLanguage() const;

    ShortcutPressRouter& m_router;
    CheckStartInputs m_inputs;
    TaskScope m_sources;
    QMetaObject::Connection m_stopArriving;  // the stop of the current check's review
};
