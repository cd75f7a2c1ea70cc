#pragma once
// The window that shows a release found by a check the user asked for, before anything is
// downloaded: its version, a link to what changed when the feed names one, and the choice
// between taking it now and leaving it for later. Closing the window leaves it for later.

#include "app/update_confirmation.h"
#include "app/update_feed.h"
#include "common/async.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

class LinkOpener;

class UpdatePrompt : public QObject, public UpdateConfirmation {
    Q_OBJECT
    Q_PROPERTY(bool asking READ asking NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool hasNotes READ hasNotes NOTIFY changed)
    Q_PROPERTY(QString takeLabel READ takeLabel NOTIFY changed)
public:
    explicit UpdatePrompt(LinkOpener& links, QObject* parent = nullptr);
    // A question still open is answered "later".
    ~UpdatePrompt() override;

    // Shows the offer and returns the user's answer: true takes the release. A new question
    // answers one still open with "later"; stopping `token` ends the wait with Cancelled.
    QCoro::Task<bool> ask(UpdateOffer offer, std::stop_token token) override;

    bool asking() const { return m_offer.has_value(); }
    QString headline() const;
    QString detail() const;
    bool hasNotes() const { return m_offer && m_offer->notes; }
    QString takeLabel() const;

    Q_INVOKABLE void take() { answer(true); }
    Q_INVOKABLE void later() { answer(false); }
    Q_INVOKABLE void openNotes();

Q_SIGNALS:
    void changed();

private:
    struct Question {
        AsyncEvent answered;
        bool taken = false;
    };
    void answer(bool taken);

    LinkOpener& m_links;
    std::optional<UpdateOffer> m_offer;
    std::shared_ptr<Question> m_question;
};
