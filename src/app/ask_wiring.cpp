#include "app/ask_wiring.h"

#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/profiles_wiring.h"
#include "app/review_wiring.h"
#include "app/translate_wiring.h"
#include "app/web_links.h"
#include "platform/linux/atspi_chat_tree.h"

#include <QDesktopServices>

AskWiring::AskWiring(AskNeeds needs) : m_needs(needs) {}

AskWiring::~AskWiring() = default;

std::unique_ptr<AskModel> AskWiring::makeModel(const QString& text, bool reading, bool canReplace, bool canInsert)
{
    CloudOperations& cloud = m_needs.cloud.operations();
    AccountViewModel& account = m_needs.cloud.account;
    AskModel::Services services{
        .send = AskModel::cloudSend(cloud),
        .store = &m_needs.profiles.profileStore(),
        .pasteboard = &m_needs.desktop.pasteboard,
        .announcer = &m_needs.desktop.announcer,
        .speaker = &m_needs.translate.speaker(),
        .reports = m_needs.cloud.reportServices(),
        .tier = [&account]() -> std::optional<AccountTier> {
            // The summary points into the status: keep the status alive while reading it.
            const AccountStatus status = account.status();
            const AccountSummary* summary = status.summary();
            return summary ? std::optional(summary->tier) : std::nullopt;
        },
        .preferredLanguages = {},
        .openUpgrade = [] { QDesktopServices::openUrl(web_links::upgradeURL()); },
        .openContact = [] { QDesktopServices::openUrl(web_links::moreUseMailURL()); },
    };
    auto model = std::make_unique<AskModel>(text, reading, canReplace, canInsert, std::move(services));
    if (cloud.floor().state())
        model->setCover(AskModel::Cover{AskModel::Cover::Case::update, false, false});
    return model;
}

void AskWiring::askAboutOwnText(const QString& text, bool canInsert, const AXElement& in, AXRange range,
                                std::optional<QRectF> near, std::optional<QString> bundleID)
{
    show(makeModel(text, false, !text.isEmpty(), canInsert), in, range, near, std::move(bundleID));
}

void AskWiring::askAboutSelection(const QString& text, const AXElement& in, std::optional<QRectF> near,
                                  std::optional<QString> bundleID)
{
    show(makeModel(text, true, false, false), in, std::nullopt, near, std::move(bundleID));
}

void AskWiring::show(std::unique_ptr<AskModel> model, const AXElement& in, std::optional<AXRange> range,
                     std::optional<QRectF> near, std::optional<QString> bundleID)
{
    // The card shown before may still fade out over its model: that model goes once it has.
    if (m_shown)
        m_shown.release()->deleteLater();
    m_shown = std::move(model);
    m_needs.review.actionWindows.showAsk(m_shown.get(), in, range, near, std::move(bundleID));
}

ChatTree& AskWiring::chatTree()
{
    if (!m_chatTree)
        m_chatTree = std::make_unique<AtSpiChatTree>();
    return *m_chatTree;
}
