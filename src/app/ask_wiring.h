#pragma once
// Ask and chat summaries: the Ask models of the Ask actions (the rewrite pill over the user's own
// text, the selection pill over a read selection), shown in the action windows, and the chat
// tree the chat readers walk (its AT-SPI client made on first use).

#include "ask/ask_model.h"
#include "ask/chat_summary_card_model.h"
#include "platform/chat_tree.h"

#include <QRectF>

#include <memory>
#include <optional>

class CloudWiring;
class ProfilesWiring;
class ReviewWiring;
class TranslateWiring;
struct DesktopPorts;

struct AskNeeds {
    DesktopPorts& desktop;
    CloudWiring& cloud;
    ProfilesWiring& profiles;
    TranslateWiring& translate;
    ReviewWiring& review;
};

class AskWiring {
public:
    explicit AskWiring(AskNeeds needs);
    ~AskWiring();
    AskWiring(const AskWiring&) = delete;
    AskWiring& operator=(const AskWiring&) = delete;

    // A model for an Ask about `text`, covered at once when the service refuses this version.
    std::unique_ptr<AskModel> makeModel(const QString& text, bool reading, bool canReplace, bool canInsert);
    // The Ask card for the selection `range` of the editor `in` that the user types in: the answer
    // can replace the text (when there is any) and go below it (when `canInsert`: the editor's
    // selection can be set).
    void askAboutOwnText(const QString& text, bool canInsert, const AXElement& in, AXRange range, std::optional<QRectF> near,
                         std::optional<QString> bundleID);
    // The Ask card for a selection the user reads: answers are copied, never written.
    void askAboutSelection(const QString& text, const AXElement& in, std::optional<QRectF> near, std::optional<QString> bundleID);

    // Whether a chat reader knows the app `appID` and its focused element `in` shows an open chat.
    bool chatReadable(const QString& appID, const AXElement& in);
    // The chat summary card for the chat around `in`, the focused element of the app `appID`
    // (shown to the user as `appName`): the consent is looked up on the account and recorded
    // there, the chat is read by the app's reader. Nothing when no reader knows the app.
    void summarizeChat(const QString& appName, const QString& appID, const AXElement& in, std::optional<QRectF> near);
    // A chat summary model over `readChat`, looking up and recording the consent on the account.
    std::unique_ptr<ChatSummaryCardModel> makeChatSummary(const QString& appName, const QString& appID,
                                                          std::function<QCoro::Task<std::optional<ChatRead>>()> readChat);

    ChatTree& chatTree();

private:
    void show(std::unique_ptr<AskModel> model, const AXElement& in, std::optional<AXRange> range, std::optional<QRectF> near,
              std::optional<QString> bundleID);

    AskNeeds m_needs;
    // The shown card's model: the action windows need it to outlive the card.
    std::unique_ptr<AskModel> m_shown;
    std::unique_ptr<ChatSummaryCardModel> m_shownSummary;
    std::unique_ptr<ChatTree> m_chatTree;
};
