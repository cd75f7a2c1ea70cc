#pragma once
// The review column of the Write window as its view reads it: manual mode follows the draft's
// manual check (progress, failure, suggestion cards, the clean result with "Missed something?"),
// Auto-check mode lists the issues found while typing. It keeps no state but the window's card
// focus, which the root view may bind; everything else is read from the editor model. The card
// keys are decided here (handleKey). Main thread only.

#include "speech/speaker.h"
#include "write/write_editor_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

class AutoCheckCards;
class DraftTypingMarks;
class InlineIssuesCardModel;
class ProfileStore;

class WriteReviewColumnModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoCheck READ autoCheck NOTIFY changed)
    Q_PROPERTY(QString profileName READ profileName NOTIFY changed)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY changed)
    Q_PROPERTY(bool sourcePulses READ sourcePulses NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)
    Q_PROPERTY(QString elapsedLabel READ elapsedLabel NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(QString statusDetail READ statusDetail NOTIFY changed)
    Q_PROPERTY(QVariantList statusActions READ statusActions NOTIFY changed)
    Q_PROPERTY(QString failureKind READ failureKind NOTIFY changed)
    Q_PROPERTY(bool signInEnded READ signInEnded NOTIFY changed)
    Q_PROPERTY(bool signInOwnKey READ signInOwnKey NOTIFY changed)
    Q_PROPERTY(QString leftOutText READ leftOutText NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    // Auto-check's cards as the inline issues card shows them (InlineIssueCard's model).
    Q_PROPERTY(QObject* issueCards READ issueCards NOTIFY changed)
    Q_PROPERTY(QString addedWord READ addedWord NOTIFY changed)
    Q_PROPERTY(int addedIndex READ addedIndex NOTIFY changed)
    Q_PROPERTY(int focusedCardIndex READ focusedCardIndex WRITE setFocusedCardIndex NOTIFY changed)
    Q_PROPERTY(bool offersMissedReport READ offersMissedReport NOTIFY changed)
    Q_PROPERTY(QObject* reporter READ reporterObject NOTIFY changed)
    Q_PROPERTY(QString reporterRowID READ reporterRowID NOTIFY changed)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    // Read aloud: offered once a speaker is set; the text being read, or empty (a change of its
    // own, which leaves the cards as they are).
    Q_PROPERTY(bool canSpeak READ canSpeak NOTIFY changed)
    Q_PROPERTY(QString speakingText READ speakingText NOTIFY speakingChanged)
public:
    // `profiles` lists the "Check again with" menu's profiles; none leaves the menu empty.
    explicit WriteReviewColumnModel(ManualInputViewModel& draft, ProfileStore* profiles = nullptr, QObject* parent = nullptr);

    // The app's speaker, which reads the cards' fixes aloud; before it is set the cards offer none.
    void setSpeaker(Speaker* speaker);

    bool autoCheck() const;
    QString profileName() const;
    QString sourceText() const;
    bool sourcePulses() const;
    QString elapsedText() const;
    QString elapsedLabel() const;
    // "placeholders", "loading", "ready", "empty", "report" (the missed-mistake report box) or
    // "failure"; empty in Auto-check mode.
    QString content() const;
    QString statusTitle() const;
    QString statusDetail() const;
    QVariantList statusActions() const;
    // How a failure shows: "signIn" (the sign-in card), "update" (the update card) or "status".
    QString failureKind() const;
    bool signInEnded() const;
    bool signInOwnKey() const;
    QString leftOutText() const;
    QVariantList cards() const;
    QObject* issueCards() const;
    // The word just added to the dictionary from a card, and where its line shows (-1: none).
    QString addedWord() const;
    int addedIndex() const;
    // -1: no card has the keyboard focus.
    int focusedCardIndex() const { return m_focusedCardIndex; }
    void setFocusedCardIndex(int index);
    bool offersMissedReport() const;
    QObject* reporterObject() const;
    QString reporterRowID() const;
    static QString footer();
    bool canSpeak() const;
    QString speakingText() const;

    Q_INVOKABLE void accept(int index);
    Q_INVOKABLE void skip(int index);
    Q_INVOKABLE void recheck();
    Q_INVOKABLE void close();
    Q_INVOKABLE void reportMissed();
    Q_INVOKABLE void startReport(int index);
    Q_INVOKABLE void cancelReport();
    Q_INVOKABLE void runStatusAction(const QString& title);
    Q_INVOKABLE void checkWithProfile(const QString& id);
    // The profile switch's menu, below its anchor.
    Q_INVOKABLE void openProfileMenu(QObject* anchor, const QString& menuTitle);
    Q_INVOKABLE void editProfiles();
    Q_INVOKABLE void addToDictionary(int index);
    Q_INVOKABLE void undoAdd();
    Q_INVOKABLE void signIn();
    // A report's Sign In…, while reports need an account: a first sign-in, never asked again.
    Q_INVOKABLE void signInToReport();
    Q_INVOKABLE void update();
    // A manual card's fix, read in the language it is written in; an Auto-check card's goes
    // through `issueCards`.
    Q_INVOKABLE void speak(const QString& text);
    // A key on the card at `index`: true when the card took it, false to pass it on.
    Q_INVOKABLE bool handleKey(int key, int index);

Q_SIGNALS:
    void changed();
    void speakingChanged();
    // Asks to open Settings at the draft's writing profile.
    void editProfilesRequested(const QUuid& profile);
    // Asks to open Settings at the account and sign in (again, when `ended`).
    void signInRequested(bool ended);
    void updateRequested();

private:
    bool reportOpenOn(qsizetype index) const;
    bool handleManualKey(int key, qsizetype index);
    bool handleTypingKey(int key, qsizetype index);
    qsizetype cardCount() const;
    // The issue card model, made with Auto-check's engine, follows its cards; its actions go
    // back to them.
    void followTypingCards();
    void makeIssueCards(DraftTypingMarks& marks);

    QPointer<ManualInputViewModel> m_draft;
    InlineIssuesCardModel* m_issueCards = nullptr;
    QPointer<AutoCheckCards> m_followedCards;
    ProfileStore* m_profiles = nullptr;
    QPointer<Speaker> m_speaker;  // may go before the window when the app quits
    int m_focusedCardIndex = -1;
};
