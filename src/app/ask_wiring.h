#pragma once
// Ask and chat summaries: the Ask models of the Ask actions (the rewrite pill over the user's own
// text, the selection pill over a read selection), shown in the action windows, and the chat
// tree the chat readers walk (its AT-SPI client made on first use).

#include "ask/ask_cards.h"
#include "ask/ask_model.h"
#include "ask/ask_service.h"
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

class AskWiring final : public AskCards, private ChatSummaryBackend, private AskService {
public:
    explicit AskWiring(AskNeeds needs);
    ~AskWiring() override;
    AskWiring(const AskWiring&) = delete;
    AskWiring& operator=(const AskWiring&) = delete;

    // A model for an Ask about `text`, covered at once when the service refuses this version.
    std::unique_ptr<AskModel> makeModel(const QString& text, bool reading, bool canReplace, bool canInsert);
    void askAboutOwnText(const QString& text, bool canInsert, const AXElement& in, AXRange range, std::optional<QRectF> near,
                         std::optional<QString> bundleID) override;
    // The Ask card for a selection the user reads: answers are copied, never written.
    void askAboutSelection(const QString& text, const AXElement& in, std::optional<QRectF> near, std::optional<QString> bundleID);

    bool chatReadable(const QString& appID, const AXElement& in) override;
    // The consent is looked up on the account and recorded there, the chat is read by the app's
    // reader.
    void summarizeChat(const QString& appName, const QString& appID, const AXElement& in, std::optional<QRectF> near) override;
    // A chat summary model over `readChat`, looking up and recording the consent on the account.
    std::unique_ptr<ChatSummaryCardModel> makeChatSummary(const QString& appName, const QString& appID,
                                                          std::function<QCoro::Task<std::optional<ChatRead>>()> readChat);

    ChatTree& chatTree();

private:
    std::unique_ptr<AskModel> makeAsk() override;
    QCoro::Task<ChatSummaryLookUp> lookUp() override;
    QCoro::Task<bool> agree(QString version) override;
    QStringList pickableLanguages() override;
    QCoro::Task<AskAnswer> send(AskRequest request, AskClient::OnEvent onEvent, std::stop_token token) override;
    std::optional<AccountTier> accountTier() override;
    QStringList preferredLanguages() override;

    void show(std::unique_ptr<AskModel> model, const AXElement& in, std::optional<AXRange> range, std::optional<QRectF> near,
              std::optional<QString> bundleID);

    AskNeeds m_needs;
    // The shown card's model: the action windows need it to outlive the card.
    std::unique_ptr<AskModel> m_shown;
    std::unique_ptr<ChatSummaryCardModel> m_shownSummary;
    std::unique_ptr<ChatTree> m_chatTree;
    std::optional<CloudChatSummarySource> m_chatSource;  // the look-ups' reads, made with the first
};
