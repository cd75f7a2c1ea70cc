#pragma once
// The model behind one translation card: builds the request, has its `TranslationRun` run it through
// the cloud operations (the variations as they stream in, the last good result kept on show while
// a new one loads), and copies, writes back or reports a variation. The explanation of read-only
// text is its `TranslationExplainer`'s, the languages chosen and detected and the open picker its
// `TranslationLanguages`', the direction row's chips and menus its `TranslateLanguageMenus`', the
// report forms its `TranslationReports`', the status face and its action its `TranslationStatus`',
// the Translate card's rows and counts its `TranslationProposals`'; the views are handed the parts
// as this model's properties. The owner window hears of
// size changes through `contentChanged` (of its `TranslateCardModel` face) and of finished work
// through `finished`. Main thread only.

#include "capture/selection_context.h"
#include "capture/write_result.h"
#include "cloud/hosted/translate_client.h"
#include "common/task_scope.h"
#include "model/account_values.h"
#include "model/suggestion.h"
#include "model/translation.h"
#include "model/writing_profile.h"
#include "review/review_view_texts.h"
#include "review/suggestion_reporter.h"
#include "translate/translate_card_model.h"
#include "translate/translate_language_menus.h"
#include "translate/translation_explainer.h"
#include "translate/translation_languages.h"
#include "translate/translation_reports.h"
#include "translate/translation_proposals.h"
#include "translate/translation_run.h"
#include "translate/translation_state.h"
#include "translate/translation_status.h"
#include "translate/translation_texts.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <set>

class Announcer;
class CloudOperations;
class Defaults;
class LanguagePicker;
class Pasteboard;
class ProfileStore;
class Speaker;
class TranslateSurroundings;

class TranslateModel final : public TranslateCardModel {
    Q_OBJECT
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(bool isReadOnly READ isReadOnly CONSTANT)
    Q_PROPERTY(QString selectedText READ selectedText CONSTANT)
    Q_PROPERTY(QString trimmedSelection READ trimmedSelection CONSTANT)
    Q_PROPERTY(bool isShortSelection READ shortSelection CONSTANT)
    Q_PROPERTY(QString picking READ pickingName NOTIFY pickingChanged)
    Q_PROPERTY(bool hasShownResult READ hasShownResult NOTIFY resultChanged)
    Q_PROPERTY(QString shownTranslation READ shownTranslation NOTIFY resultChanged)
    Q_PROPERTY(QString directionLabel READ directionLabel NOTIFY resultChanged)
    Q_PROPERTY(QString sourceName READ sourceNameText NOTIFY resultChanged)
    Q_PROPERTY(QString sourceLanguage READ sourceLanguage NOTIFY resultChanged)
    Q_PROPERTY(QString resultLanguage READ resultLanguage NOTIFY resultChanged)
    Q_PROPERTY(bool hasReceipt READ hasReceipt NOTIFY resultChanged)
    Q_PROPERTY(bool originalOpen READ originalOpen WRITE setOriginalOpen NOTIFY originalOpenChanged)
    Q_PROPERTY(bool hasAround READ hasAround NOTIFY resultChanged)
    Q_PROPERTY(QString around READ aroundText NOTIFY resultChanged)
    Q_PROPERTY(QString copyText READ copyTextOrEmpty NOTIFY resultChanged)
    Q_PROPERTY(bool hasCopyText READ hasCopyText NOTIFY resultChanged)
    Q_PROPERTY(QString copyNote READ copyNoteText NOTIFY copyNoteChanged)
    Q_PROPERTY(bool canCopy READ canCopy NOTIFY copyStateChanged)
    Q_PROPERTY(bool offersReport READ offersReport NOTIFY resultChanged)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY stateChanged)
    Q_PROPERTY(QString statusDetail READ statusDetail NOTIFY stateChanged)
    Q_PROPERTY(bool markFailed READ markFailed NOTIFY stateChanged)
    Q_PROPERTY(QString profileName READ profileName NOTIFY profileChanged)
    Q_PROPERTY(QString profileID READ profileID NOTIFY profileChanged)
    Q_PROPERTY(QVariantList profiles READ profileRows NOTIFY profileChanged)
    Q_PROPERTY(QString speakingText READ speakingText NOTIFY speakingChanged)
    // The parts the views are handed: the status face, the language menus, the problem reports,
    // the explanation of read-only text and the proposals of editable text.
    Q_PROPERTY(TranslationStatus* status READ status CONSTANT)
    Q_PROPERTY(TranslateLanguageMenus* menus READ menus CONSTANT)
    Q_PROPERTY(TranslationReports* reports READ reports CONSTANT)
    Q_PROPERTY(TranslationExplainer* explainer READ explainer CONSTANT)
    Q_PROPERTY(TranslationProposals* proposals READ proposals CONSTANT)

public:
    using Picking = TranslateSide;

    using State = TranslationState;

    using Explaining = TranslationExplainer::Explaining;

    using Report = TranslationReports::Report;

    struct Problem {
        qsizetype index = 0;
        ReviewCardProblem problem;
    };

    // Where a Replace wrote: the selection's start and the replacement's UTF-16 length.
    struct WrittenRange {
        qint64 location = 0;
        qint64 length = 0;
        friend bool operator==(const WrittenRange&, const WrittenRange&) = default;
    };

    using Account = TranslationStatus::Account;
    using StatusAction = TranslationStatus::StatusAction;

    using Translate = TranslateCall;
    struct Services {
        Translate translate;
        ProfileStore* store = nullptr;
        Defaults* defaults = nullptr;  // the Copy to Read note's flag
        Pasteboard* pasteboard = nullptr;
        Announcer* announcer = nullptr;
        Speaker* speaker = nullptr;  // none: Read aloud does nothing
        // None: nothing around is read, nothing is written back (Replace copies), no app is known
        // and no other language is offered.
        TranslateSurroundings* surroundings = nullptr;
        SuggestionReporter::Services reports;
        Account* account = nullptr;
    };

    // The cloud operations' translate call.
    static Translate cloudTranslate(const CloudOperations& cloud);

    TranslateModel(SelectionContext context, Services services, QObject* parent = nullptr);
    ~TranslateModel() override;

    // --- Fields ---
    const SelectionContext& context() const { return m_context; }
    const State& state() const { return m_run.state(); }
    const std::optional<TranslationResult>& kept() const { return m_run.kept(); }
    const QStringList& arrived() const { return m_run.arrived(); }
    bool brokeOff() const { return m_run.brokeOff(); }
    const std::optional<QString>& target() const { return m_languages.target(); }
    void setTarget(const std::optional<QString>& target) { m_languages.setTarget(target); }
    const std::optional<QString>& source() const { return m_languages.source(); }
    void setSource(const std::optional<QString>& source) { m_languages.setSource(source); }
    const std::optional<QString>& detected() const { return m_languages.detected(); }
    const std::optional<Picking>& picking() const { return m_languages.picking(); }
    const WritingProfile& profile() const { return m_profile; }
    void setProfile(const WritingProfile& profile);
    bool keepsProfile() const { return m_keepsProfile; }
    void setKeepsProfile(bool keeps) { m_keepsProfile = keeps; }
    bool keepsTarget() const { return m_languages.keepsTarget(); }
    void setKeepsTarget(bool keeps) { m_languages.setKeepsTarget(keeps); }
    const std::optional<Problem>& problem() const { return m_problem; }
    const std::optional<Report>& report() const { return m_reports.report(); }
    // Every assignment emits contentChanged.
    void setReport(std::optional<Report> report);
    const std::set<qsizetype>& reported() const { return m_reports.reported(); }
    const std::optional<QString>& copyNote() const { return m_copyNote; }
    bool originalOpen() const { return m_originalOpen; }
    // Every assignment emits contentChanged.
    void setOriginalOpen(bool open);
    const std::optional<QString>& around() const { return m_around; }

    TranslationStatus* status() { return &m_status; }
    TranslateLanguageMenus* menus() { return &m_menus; }
    TranslationReports* reports() { return &m_reports; }
    TranslationExplainer* explainer() { return &m_explainer; }
    TranslationProposals* proposals() { return &m_proposals; }

    // --- Operations ---
    // Starts the card: reads the surrounding text once for read-only text, then translates.
    Q_INVOKABLE void readAround() override;
    Q_INVOKABLE void translate();
    void setPicking(std::optional<Picking> picking);
    Q_INVOKABLE void closePicker();
    // Abandons the running translation and explanation; their late results are dropped.
    void cancelTasks() override;

    std::optional<TranslationResult> shownResult() const;
    // The language code of a direction chip.
    std::optional<QString> language(Picking side) const;
    // The language a picker starts on: the chosen one, else the detected or the result's.
    std::optional<QString> pickerLanguage(Picking side) const;
    QStringList variations() const;
    qsizetype placeholderCount() const;

    std::vector<qsizetype> shownVariations() const;
    void replace(qsizetype index);
    std::optional<QString> copyText() const;
    Q_INVOKABLE void copy();
    Q_INVOKABLE void startReport(int variation);
    void markReported(qsizetype index);

    // --- What the reading card decides ---
    // Opens a picker ("source" or "target"; anything else closes it).
    Q_INVOKABLE void openPicker(const QString& side);
    // A language picked in the open picker: becomes the source, or the kept target; then translates.
    Q_INVOKABLE void pickLanguage(const QString& code);
    // The picker was cancelled.
    Q_INVOKABLE void cancelPicker();
    // The picker for the open side, owned by the caller's QML; none when no picker is open.
    Q_INVOKABLE QObject* makePicker();
    // A profile chosen in the profile switch: translates again with it.
    Q_INVOKABLE void chooseProfile(const QString& id);
    // The report form's Cancel.
    Q_INVOKABLE void closeReport();
    // Escape: closes the picker, else the open report form; false when the window should close.
    Q_INVOKABLE bool escape();
    Q_INVOKABLE void toggleOriginal();
    // Reads `text` aloud in `language` (empty: detect), or stops it when it is being read.
    Q_INVOKABLE void speak(const QString& text, const QString& language);
    Q_INVOKABLE QString missingVoice(const QString& text, const QString& language) const;
    // A row of a chip's menu was chosen: the source, or the target (kept); then translates.
    void chooseLanguage(Picking side, const QString& code);
    // The surrounding-context info beside the Meaning heading, owned by the caller's QML.
    Q_INVOKABLE QObject* makeAroundInfo();
    // The announcement of a new ready result; none when the state is not ready.
    std::optional<QString> resultAnnouncement() const;
    Q_INVOKABLE void announceResult();

    // --- Properties ---
    QString stateName() const;
    bool isReadOnly() const { return m_context.isReadOnly; }
    const QString& selectedText() const { return m_context.text; }
    QString trimmedSelection() const { return m_context.text.trimmed(); }
    bool shortSelection() const;
    QString pickingName() const;
    bool hasShownResult() const { return shownResult().has_value(); }
    QString shownTranslation() const;
    QString directionLabel() const;
    QString sourceNameText() const;
    QString sourceLanguage() const;
    QString resultLanguage() const;
    bool hasReceipt() const;
    bool hasAround() const { return m_around.has_value(); }
    QString aroundText() const { return m_around.value_or(QString()); }
    QString copyTextOrEmpty() const { return copyText().value_or(QString()); }
    bool hasCopyText() const { return copyText().has_value(); }
    QString copyNoteText() const { return m_copyNote.value_or(QString()); }
    bool canCopy() const;
    bool offersReport() const;
    QString statusTitle() const;
    QString statusDetail() const;
    bool markFailed() const;
    QString profileName() const { return m_profile.name; }
    QString profileID() const;
    QVariantList profileRows() const;
    QString speakingText() const;

Q_SIGNALS:
    void stateChanged();
    void pickingChanged();
    void resultChanged();
    void originalOpenChanged();
    void copyNoteChanged();
    void copyStateChanged();
    void profileChanged();
    void speakingChanged();
    // The card's work is done; a successful Replace passes where it wrote.
    void finished(std::optional<TranslateModel::WrittenRange> written);
    // "Edit Profiles…" in the profile menu: the card opens the profile settings.
    void editProfilesRequested();
    // The surrounding-context info's link: the card opens the apps settings.
    void aroundSettingsRequested();

private:
    void connectRun();
    // What a run's outcome changes besides the state: the detected source, the languages and
    // profile kept, the explanation, the copy note.
    void takeOutcome(const TranslationRequest& request, const State& outcome);
    // The run's fallback: the meaning of read-only text already in the target language.
    QCoro::Task<State> explainInstead(State outcome, TranslationRequest translation, std::stop_token token);
    TranslationRequest translationRequest() const;
    void setCopyNote(std::optional<QString> note);
    void changed();
    void done(std::optional<WrittenRange> range = std::nullopt);
    void announce(const QString& text, std::function<bool()> stillWanted = {});
    // False when the clipboard took nothing (another program kept it).
    bool putOnPasteboard(const QString& text);
    // Copies `text` and closes, or keeps the card with the failure shown on variation `index`.
    void copyOrShowProblem(qsizetype index, const QString& text);
    void showProblem(qsizetype index, const ReviewCardProblem& problem);
    std::optional<TranslateErrorMessage> failureMessage() const;
    // Why nothing is written back, for the footer; empty when the selection can be written.
    QString writeBackNote() const;

    SelectionContext m_context;
    Services m_services;
    WritingProfile m_profile;
    std::optional<Problem> m_problem;
    std::optional<QString> m_copyNote;
    bool m_originalOpen = false;
    std::optional<QString> m_around;
    bool m_aroundRead = false;
    bool m_keepsProfile = false;
    TranslationLanguages m_languages;
    TranslationReports m_reports;
    TranslateLanguageMenus m_menus;
    TranslationStatus m_status;
    TranslationProposals m_proposals;
    // Last: the running tasks are cancelled first when the model goes.
    TranslationRun m_run;
    TranslationExplainer m_explainer;
};
