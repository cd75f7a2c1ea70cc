#pragma once
// What the action windows use of the Ask card and the chat summary card: the text asked about,
// the running ask to cancel when the window goes, the signals through which a card asks its
// window to close, to fit its content or to sign in, and the hook that writes an answer into the
// other app.

#include "capture/write_result.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class InlineAskModel : public QObject {
    Q_OBJECT
public:
    // How an answer goes into the other app: over the text asked about, or on a line below it.
    enum class Write { replace, insertBelow };

    using QObject::QObject;

    // The text asked about.
    virtual QString text() const = 0;
    // Cancels the running ask and forgets it.
    virtual void cancelTask() = 0;

    std::function<QCoro::Task<WriteResult>(Write how, QString answer)> write;

Q_SIGNALS:
    // What the card shows changed: its window fits it again.
    void contentChanged();
    void closeRequested();
    // The answer was written into the other app.
    void written();
    // Sign in again when true (the sign-in ended).
    void signInRequested(bool reauthenticate);
    // The update cover's Update: the updater's check, shown where the user looks.
    void updateRequested();
};

class ChatSummaryModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The chat app's desktop entry id; none when unknown.
    virtual std::optional<QString> bundleID() const = 0;
    // The Ask models of the summary and of the follow-up question.
    virtual InlineAskModel& summary() = 0;
    virtual InlineAskModel& follow() = 0;
    // An AI source is configured.
    virtual bool providerKnown() const = 0;
    // The one-time consent notice waits for the user.
    virtual bool noticeWaiting() const = 0;
    // Marks the model reading and starts reading the chat and asking for the summary.
    virtual void start() = 0;
    // Marks the model closed, cancels the running read and emits `closeRequested`.
    virtual void close() = 0;

    bool started = false;

Q_SIGNALS:
    // What the card shows changed: its window fits it again.
    void contentChanged();
    void closeRequested();
};
