#pragma once
// What one review shows as its state: loading, the fixes, none found or a failure, with the
// status section's title, detail and failure actions, the sign-in and update cards' state, and
// the offers that hang on the state (Accept all, reporting a missed finding). It owns the display
// state, the failure's and the empty review's details and the count of fixes left out; it follows
// the rows, the stream, the reports and the write-back through their signals, and the review
// hands it what it tells of the check (`Context`). Emits `changed()` when anything it shows
// changes. The popup's views read it as the review's `status`. Main thread only.

#include "cloud/check_sources.h"
#include "common/field_change.h"
#include "review/suggestions_display_state.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

class AccountViewModel;
class ReviewReports;
class ReviewRows;
class ReviewStream;
class ReviewWriteBack;

class ReviewStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString displayCase READ displayCase NOTIFY changed)
    Q_PROPERTY(int failureCode READ failureCode NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detailText NOTIFY changed)
    Q_PROPERTY(QVariantList actions READ actions NOTIFY changed)
    Q_PROPERTY(bool signInEnded READ signInEnded NOTIFY changed)
    Q_PROPERTY(bool signInOwnKey READ signInOwnKey NOTIFY changed)
    Q_PROPERTY(QString updateMessage READ updateMessage NOTIFY changed)
    Q_PROPERTY(bool offersAcceptAll READ offersAcceptAll NOTIFY changed)
    Q_PROPERTY(bool offersMissedReport READ offersMissedReport NOTIFY changed)
public:
    // The parts of the review it reads; they outlive this object.
    struct Parts {
        const ReviewRows& rows;
        const ReviewStream& stream;
        const ReviewReports& reports;
        const ReviewWriteBack& writeBack;
    };
    // What the review tells of its check.
    struct Context {
        QString profileName;
        bool checkingAgain = false;  // a check with another profile of the same text
        bool hasCheckedText = false;
        std::optional<CheckSources::Cloud> cloud;
        bool takesLonger = false;
        bool sentences = true;  // each row fixes one sentence (not a proposal for the whole)
        bool mixed = false;     // the selection holds tables, images, code or lists
        friend bool operator==(const Context&, const Context&) = default;
    };
    // A failure action the user chose, by what it does.
    enum class Action { tryAgain, signIn, upgrade, openInWrite };

    explicit ReviewStatus(Parts parts, SuggestionsDisplayState state, QObject* parent = nullptr);
    ~ReviewStatus() override;

    void setContext(const Context& context);

    const SuggestionsDisplayState& displayState() const { return m_displayState; }
    void setDisplayState(const SuggestionsDisplayState& state) { assign(m_displayState, state); }
    const std::optional<QString>& failureDetail() const { return m_failureDetail; }
    void setFailureDetail(const std::optional<QString>& detail) { assign(m_failureDetail, detail); }
    const std::optional<QString>& emptyDetail() const { return m_emptyDetail; }
    void setEmptyDetail(const std::optional<QString>& detail) { assign(m_emptyDetail, detail); }
    qint64 leftOutCount() const { return m_leftOutCount; }
    void setLeftOutCount(qint64 count) { assign(m_leftOutCount, count); }
    // The account, whose tier says whether a failure offers an upgrade (none to a paying one); none:
    // a free account. It outlives the review.
    void setAccount(const AccountViewModel* account) { m_account = account; }
    // The refusal message the client floor holds, shown on the update card.
    void setUpdateMessage(const std::optional<QString>& message) { assign(m_updateMessage, message); }

    // "loading", "ready", "empty" or "failure".
    QString displayCase() const;
    // The failure's `CheckSources::FailureAction`; -1 without a failure.
    int failureCode() const;
    QString title() const;
    std::optional<QString> detail() const;
    QString detailText() const { return detail().value_or(QString()); }
    // {title, prominent} per action the failure offers.
    QVariantList actions() const;
    bool signInEnded() const;
    bool signInOwnKey() const;
    QString updateMessage() const { return m_updateMessage.value_or(QString()); }
    bool offersAcceptAll() const;
    bool offersMissedReport() const;

    // A failure action of the status section, by its title.
    Q_INVOKABLE void runAction(const QString& title);

Q_SIGNALS:
    void changed();
    void actionChosen(ReviewStatus::Action action);

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (assignChanged(field, value)) {
            m_derived = derived();
            Q_EMIT changed();
        }
    }
    // What follows the other parts; `changed()` when one of those changed it.
    struct Derived {
        QString title;
        bool acceptAll = false;
        bool missedReport = false;
        friend bool operator==(const Derived&, const Derived&) = default;
    };
    Derived derived() const;
    void partChanged();

    Parts m_parts;
    Context m_context;
    SuggestionsDisplayState m_displayState;
    std::optional<QString> m_failureDetail;
    std::optional<QString> m_emptyDetail;
    qint64 m_leftOutCount = 0;
    const AccountViewModel* m_account = nullptr;
    std::optional<QString> m_updateMessage;
    Derived m_derived;
};
