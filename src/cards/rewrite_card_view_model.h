#pragma once
// What the rewrite and translate card's views read: the card's model turned into the header's
// texts, the failure box with its one offer, the option rows with their placeholders, and the
// translate card's direction chips; and the controls' actions, each of which calls the model or
// the shared services (speech, the clipboard, the browser). Holds no request state of its own.
// Main thread only.

#include "cards/inline_card_direction.h"
#include "cards/rewrite_card_model.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

class Announcer;
class LinkOpener;
class Pasteboard;
class Speaker;
struct VoiceChoice;

class RewriteCardViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isTranslate READ isTranslate CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // "update", "signIn" or "main": what follows the header.
    Q_PROPERTY(QString face READ face NOTIFY changed)
    Q_PROPERTY(bool signInEnded READ signInEnded NOTIFY changed)
    Q_PROPERTY(bool signInOwnKey READ signInOwnKey NOTIFY changed)
    Q_PROPERTY(QString updateMessage READ updateMessage NOTIFY changed)
    // 0 options, 1 the empty line, 2 the failure box.
    Q_PROPERTY(int phaseGroup READ phaseGroup NOTIFY changed)
    Q_PROPERTY(QString failureTitle READ failureTitle NOTIFY changed)
    Q_PROPERTY(QString failureDetail READ failureDetail NOTIFY changed)
    // "upgrade", "contact", "retry" or empty.
    Q_PROPERTY(QString offer READ offer NOTIFY changed)
    Q_PROPERTY(bool brokeOff READ brokeOff NOTIFY changed)
    Q_PROPERTY(QString selectedText READ selectedText CONSTANT)
    Q_PROPERTY(bool selectedSpeaking READ selectedSpeaking NOTIFY changed)
    Q_PROPERTY(QString selectedMissingVoice READ selectedMissingVoice NOTIFY changed)
    Q_PROPERTY(QString profileName READ profileName NOTIFY changed)
    // One map per row: options, then placeholders.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int optionCount READ optionCount NOTIFY changed)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    Q_PROPERTY(int focusedIndex READ focusedIndex NOTIFY changed)
    Q_PROPERTY(QString focusedAction READ focusedAction NOTIFY changed)
    Q_PROPERTY(QString reachedControl READ reachedControl NOTIFY changed)
    // The translate card's chips.
    Q_PROPERTY(QString fromName READ fromName NOTIFY changed)
    Q_PROPERTY(QString intoName READ intoName NOTIFY changed)
    Q_PROPERTY(bool fromPending READ fromPending NOTIFY changed)
    Q_PROPERTY(bool intoPending READ intoPending NOTIFY changed)
    Q_PROPERTY(bool directionTakesClicks READ directionTakesClicks NOTIFY changed)
    Q_PROPERTY(QString fromAccessibleName READ fromAccessibleName NOTIFY changed)
    Q_PROPERTY(QString intoAccessibleName READ intoAccessibleName NOTIFY changed)

public:
    struct Services {
        // None: Read aloud does nothing. Its voices and the user's languages give the
        // missing-voice notes, and the languages of "Other languages".
        Speaker* speaker = nullptr;
        Pasteboard* pasteboard = nullptr;
        Announcer* announcer = nullptr;
        LinkOpener* links = nullptr;  // required: the failure box's offer opens its page
        QUrl upgradeLink;
        QUrl contactLink;
    };

    RewriteCardViewModel(InlineRewriteCardModel& model, Services services, QObject* parent = nullptr);

    InlineRewriteCardModel& model() const { return *m_model; }
    // The card's controller announces through its panel too.
    void setAnnouncer(Announcer* announcer) { m_services.announcer = announcer; }

    bool isTranslate() const { return m_model->kind() == InlineRewriteCardModel::Kind::translate; }
    bool busy() const { return m_model->isBusy(); }
    bool failed() const { return m_model->hasFailed(); }
    QString statusText() const;
    QString face() const;
    bool signInEnded() const { return m_model->failureIs(CheckSources::signInEndedTitle()); }
    bool signInOwnKey() const { return m_model->failureIs(CheckSources::ownKeySignInTitle()); }
    QString updateMessage() const;
    int phaseGroup() const;
    QString failureTitle() const { return m_model->phase().title; }
    QString failureDetail() const;
    QString offer() const;
    bool brokeOff() const { return m_model->brokeOff(); }
    QString selectedText() const { return m_model->original(); }
    bool selectedSpeaking() const;
    QString selectedMissingVoice() const;
    QString profileName() const { return m_model->profile().name; }
    QVariantList rows() const;
    int optionCount() const { return int(m_model->options().size()); }
    int rowCount() const { return int(std::max<qsizetype>(m_model->rowCount(), m_model->options().size())); }
    int focusedIndex() const { return int(m_model->focusedIndex()); }
    // The control that Tab has reached, or empty: the card never takes the focus, so Tab and
    // Shift+Tab come through the card keys. In reading order: "from", "into", "profile", "close",
    // then "update", or "signIn" and "notNow", or "expand" and "speakSelected" (the selected
    // text), the focused proposal's "replace", "copy", "speak" and "report", and "offer" or "retry".
    QString reachedControl() const;
    // The reached control when it is one of the focused proposal's buttons, else empty.
    QString focusedAction() const;
    QString fromName() const { return m_direction.fromName(); }
    QString intoName() const { return m_direction.intoName(); }
    bool fromPending() const { return m_direction.fromPending(); }
    bool intoPending() const { return m_direction.intoPending(); }
    bool directionTakesClicks() const { return m_direction.takesClicks(); }
    QString fromAccessibleName() const { return m_direction.fromAccessibleName(); }
    QString intoAccessibleName() const { return m_direction.intoAccessibleName(); }

    // --- The controls ---
    Q_INVOKABLE void close() { m_model->close(); }
    // The update face's button: the card goes, then the updater checks.
    Q_INVOKABLE void update()
    {
        m_model->close();
        Q_EMIT updateCheckRequested();
    }
    Q_INVOKABLE void retry() { m_model->retry(); }
    Q_INVOKABLE void signIn() { m_model->signIn(); }
    Q_INVOKABLE void runOffer();
    Q_INVOKABLE void focus(int index);
    Q_INVOKABLE void accept(int index);
    Q_INVOKABLE void copy(int index);
    Q_INVOKABLE void speak(int index);
    Q_INVOKABLE void speakSelected();
    Q_INVOKABLE void report(int index);
    Q_INVOKABLE void cancelReport() { m_model->setReporter(nullptr); }
    // The open report's reporter, for the row it is about.
    Q_INVOKABLE QObject* reporter() const { return m_model->reporter().get(); }
    Q_INVOKABLE void openProfileMenu(QObject* anchor, const QString& menuTitle);
    Q_INVOKABLE void openFromMenu(QObject* anchor);
    Q_INVOKABLE void openIntoMenu(QObject* anchor);
    // Tab (+1) and Shift+Tab (-1): the next or previous control the card shows now, past the last
    // back to none; the control reached is announced. Moving between proposals leaves them.
    void stepAction(int step);
    void leaveActions();
    // Up (-1) and Down (+1): the previous or next proposal, announced as its row reads, since the
    // card never holds the focus a screen reader follows.
    void moveFocus(int step);
    // Return with a control reached: presses it (true); false leaves Return to the proposal. The
    // menus and the fold are the view's: `pressRequested` asks it for those.
    bool pressFocusedAction();
    // Spoken when the sign-in card comes into view.
    Q_INVOKABLE void announceSignIn();

    // The direction control of a translate card.
    const InlineCardDirection& direction() const { return m_direction; }

Q_SIGNALS:
    void changed();
    // The view presses its "from", "into", "profile" or "expand" control.
    void pressRequested(const QString& control);
    // The update face's button, after the card went: the updater's check.
    void updateCheckRequested();

private:
    std::optional<InlineRewriteCardModel::Option> optionAt(int index) const;
    std::optional<QString> voiceLanguage() const;
    std::optional<QString> missingVoice(const QString& text, const std::optional<QString>& language) const;
    QString speakingText() const;
    QStringList tabStops() const;
    QString controlName(const QString& control) const;
    // Reads aloud, or says why there is no voice for it.
    void speakOrSayMissing(const QString& missingNote, const std::function<void()>& speak);

    QPointer<InlineRewriteCardModel> m_model;
    Services m_services;
    // The control Tab reached (one of `tabStops`), or empty.
    QString m_reached;
    InlineCardDirection m_direction;
};

// The accessibility label of an option row: "Option 2 of 3, Shorter: <text>".
QString rewriteOptionAccessibleLabel(qsizetype index, std::optional<qsizetype> total, const std::optional<QString>& label,
                                     const QString& replacement);
// Puts exactly the option's text on the clipboard; false when the clipboard was not taken.
bool copyOption(const InlineRewriteCardModel::Option& option, Pasteboard& pasteboard);
