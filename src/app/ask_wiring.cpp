/*
 * Builds the models behind the Ask and chat summary cards and passes them to the action windows.
 * An Ask goes through makeModel() and show(); a summary first needs a reader for the app, which is
 * then bound to the shared chat tree. The object is also the service these models call back into,
 * and it forwards their requests to the cloud, the account and the speaker. It keeps the latest
 * shown model of each kind, since the windows get plain pointers.
 */
#include "app/ask_wiring.h"

#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/profiles_wiring.h"
#include "app/review_wiring.h"
#include "app/translate_wiring.h"
#include "app/web_links.h"
#include "ask/chat_readers.h"
#include "model/language_tags.h"
#include "platform/linux/atspi_chat_tree.h"
#include "speech/voice_choice.h"

#include <QDesktopServices>

AskWiring::AskWiring(AskNeeds needs) : m_needs(needs) {}

AskWiring::~AskWiring() = default;

// The caller owns the model, but the model is given `this` and pointers into the other services,
// so it must not outlive them.
std::unique_ptr<AskModel> AskWiring::makeModel(const QString& text, bool reading, bool canReplace, bool canInsert)
{
    CloudOperations& cloud = m_needs.cloud.operations();
    AskModel::Services services{
        .service = this,
        .store = &m_needs.profiles.profileStore(),
        .pasteboard = &m_needs.desktop.pasteboard,
        .announcer = &m_needs.desktop.announcer,
        .speaker = &m_needs.translate.speaker(),
        .reports = m_needs.cloud.reportServices(),
    };
    auto model = std::make_unique<AskModel>(text, reading, canReplace, canInsert, std::move(services));
    QObject::connect(model.get(), &AskModel::upgradeRequested, model.get(),
                     [] { QDesktopServices::openUrl(web_links::upgradeURL()); });
    QObject::connect(model.get(), &AskModel::contactRequested, model.get(),
                     [] { QDesktopServices::openUrl(web_links::moreUseMailURL()); });
    // The floor is looked at once, while the model is made: any state there puts the update cover
    // on before the card is shown.
    if (cloud.floor().state())
        model->setCover(AskModel::Cover{AskModel::Cover::Case::update, false, false});
    return model;
}

QCoro::Task<AskAnswer> AskWiring::send(AskRequest request, AskClient::OnEvent onEvent, std::stop_token token)
{
    return m_needs.cloud.operations().ask(std::move(request), std::move(onEvent), std::move(token));
}

std::optional<AccountTier> AskWiring::accountTier()
{
    return m_needs.cloud.accountTier();
}

QStringList AskWiring::preferredLanguages()
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::preferredLanguages();
}

void AskWiring::askAboutOwnText(const QString& text, bool canInsert, const AXElement& in, AXRange range,
                                std::optional<QRectF> near, std::optional<QString> bundleID)
{
    // Replacing is offered only when there is text to replace. With empty text, canInsert alone
    // decides whether an answer may be written.
    show(makeModel(text, false, !text.isEmpty(), canInsert), in, range, near, std::move(bundleID));
}

void AskWiring::askAboutSelection(const QString& text, const AXElement& in, std::optional<QRectF> near,
                                  std::optional<QString> bundleID)
{
    // Reading mode with both write flags off, and no range is passed on, so the card gets no place
    // to write to.
    show(makeModel(text, true, false, false), in, std::nullopt, near, std::move(bundleID));
}

void AskWiring::show(std::unique_ptr<AskModel> model, const AXElement& in, std::optional<AXRange> range,
                     std::optional<QRectF> near, std::optional<QString> bundleID)
{
    // The card shown before may still fade out over its model: that model goes once it has.
    if (m_shown)
        m_shown.release()->deleteLater();
    // deleteLater() leaves the old model's destruction to the event loop, so it still exists while
    // showAsk() below puts up the new card.
    m_shown = std::move(model);
    m_needs.review.actionWindows.showAsk(m_shown.get(), in, range, near, std::move(bundleID));
}

bool AskWiring::chatReadable(const QString& appID, const AXElement& in)
{
    // The reader is looked up first, so an app without one costs no tree walk and doesn't cause
    // the AT-SPI client to be made.
    return ChatReaders::reader(appID) && ChatReaders::openChat(chatTree(), m_needs.desktop.clock, appID, in) != nullptr;
}

void AskWiring::summarizeChat(const QString& appName, const QString& appID, const AXElement& in, std::optional<QRectF> near)
{
    const ChatReader* reader = ChatReaders::reader(appID);
    if (!reader)
        return;
    // Resolved now, on the calling thread, and copied into the closure, so the later read starts
    // from the element that was passed in and not from wherever the focus has moved.
    const ChatTreeElement focused = chatTree().elementOf(in);
    // The tree and the clock live as long as the app; the read runs on a worker thread.
    auto readChat = [&tree = chatTree(), &clock = m_needs.desktop.clock, reader, focused] {
        return ChatReaders::read(tree, clock, *reader, focused);
    };
    if (m_shownSummary)
        m_shownSummary.release()->deleteLater();
    // Held apart from the Ask model: opening a summary doesn't discard the model of an Ask card,
    // nor the other way round.
    m_shownSummary = makeChatSummary(appName, appID, std::move(readChat));
    m_needs.review.actionWindows.showChatSummary(m_shownSummary.get(), in, near);
}

std::unique_ptr<ChatSummaryCardModel> AskWiring::makeChatSummary(const QString& appName, const QString& appID,
                                                                 std::function<QCoro::Task<std::optional<ChatRead>>()> readChat)
{
    ChatSummaryCardModel::Services services{
        .backend = *this,
        .readChat = std::move(readChat),
        .defaults = &m_needs.desktop.defaults,
        .store = &m_needs.profiles.profileStore(),
        .announcer = &m_needs.desktop.announcer,
    };
    return std::make_unique<ChatSummaryCardModel>(appName, appID, std::move(services));
}

std::unique_ptr<AskModel> AskWiring::makeAsk()
{
    // No text, reading mode and no write access: this Ask can neither replace nor insert.
    return makeModel(QString(), true, false, false);
}

QCoro::Task<ChatSummaryLookUp> AskWiring::lookUp()
{
    // Kept in a member because this function only hands the task on: a local source would be
    // destroyed on return, while the look-up may still be running.
    if (!m_chatSource)
        m_chatSource.emplace(m_needs.cloud.operations());
    return ChatSummaryCardModel::lookUpSource(*m_chatSource, &m_needs.desktop.clock);
}

QCoro::Task<bool> AskWiring::agree(QString version)
{
    return m_needs.cloud.operations().account().agreeToChatSummaries(std::move(version));
}

QStringList AskWiring::pickableLanguages()
{
    return spokenLanguages(m_needs.translate.speaker().voiceChoice().voices);
}

// Once made, the tree is never replaced, so the reference captured by a running chat read stays
// valid as long as this object does.
ChatTree& AskWiring::chatTree()
{
    if (!m_chatTree)
        m_chatTree = std::make_unique<AtSpiChatTree>();
    return *m_chatTree;
}
