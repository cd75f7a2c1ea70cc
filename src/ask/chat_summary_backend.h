#pragma once
// What a chat summary card reaches beyond itself: the Ask models it asks through, the AI source
// and the account's agreement to chat summaries, recording that agreement, and the languages the
// picker offers. Implemented by the app's Ask wiring; tests use a double that records.

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class AskModel;

// What the look-up at a card's creation found.
struct ChatSummaryLookUp {
    std::optional<QString> ownKeyName;  // the active own-key provider's name; none for the hosted service
    bool agreed = false;  // the account has agreed to chat summaries
};

class ChatSummaryBackend {
public:
    virtual ~ChatSummaryBackend() = default;
    // An empty Ask model that reads (no write-back); the summary's and the follow-ups'.
    virtual std::unique_ptr<AskModel> makeAsk() = 0;
    // The AI source and the agreement, looked up once at creation.
    virtual QCoro::Task<ChatSummaryLookUp> lookUp() = 0;
    // Records the agreement to the consent version; true when it was recorded.
    virtual QCoro::Task<bool> agree(QString version) = 0;
    // The languages of the installed voices.
    virtual QStringList pickableLanguages() = 0;
};
