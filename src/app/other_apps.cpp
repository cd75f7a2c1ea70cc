/*
 * Describes the sibling apps from a fixed catalogue and finds out which of them the account's
 * devices already use. refresh() starts a background read, whose client names go through
 * ownedFrom() into m_owned; ownedChanged() then tells the views to read entries() again. m_reading
 * and m_answered guard the request, so that one runs at a time and none follows an answer.
 */
#include "app/other_apps.h"

#include "platform/link_opener.h"
#include "app/web_links.h"
#include "common/logging.h"

#include <QCoreApplication>
#include <QVariantMap>

PARLAVENT_LOGGER(lcOtherApps, "OtherApps")

OtherApps::OtherApps(DevicesReader devices, LinkOpener& links, QObject* parent)
    : QObject(parent), m_devices(std::move(devices)), m_links(links), m_tasks(lcOtherApps)
{
}

namespace {
// Apart from kind, these are source texts that are only marked for translation; translated() looks
// them up at each call, so they follow the installed translator. kind stays untranslated because
// open() compares it with what the views send.
struct OtherAppTexts {
    const char* kind;
    const char* title;
    const char* shortTitle;
    const char* subtitle;
    const char* action;
};

// In the order of OtherApps::App.
constexpr OtherAppTexts otherAppCatalogue[] = {
    {"extension", QT_TRANSLATE_NOOP("OtherApps", "Parlavent for Chrome and Edge"), QT_TRANSLATE_NOOP("OtherApps", "Browser"),
     QT_TRANSLATE_NOOP("OtherApps", "Auto-check on every web page"), QT_TRANSLATE_NOOP("OtherApps", "Add \u2197")},
    {"web", QT_TRANSLATE_NOOP("OtherApps", "Parlavent on the web"), QT_TRANSLATE_NOOP("OtherApps", "Web"),
     QT_TRANSLATE_NOOP("OtherApps", "Write from any computer"), QT_TRANSLATE_NOOP("OtherApps", "Open \u2197")},
    {"all", QT_TRANSLATE_NOOP("OtherApps", "Every Parlavent app"), QT_TRANSLATE_NOOP("OtherApps", "All apps"),
     QT_TRANSLATE_NOOP("OtherApps", "Mac, Windows, browsers and the web"), QT_TRANSLATE_NOOP("OtherApps", "See all \u2197")},
};

QString translated(const char* text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks, otherwise the lookup falls
    // back to the source text.
    return QCoreApplication::translate("OtherApps", text);
}

const OtherAppTexts& textsOf(OtherApps::App app)
{
    // The enumerator's value is the index, so a new app must take the same place in the enum and
    // in the catalogue.
    return otherAppCatalogue[static_cast<std::size_t>(app)];
}
}  // namespace

QString OtherApps::title(App app)
{
    return translated(textsOf(app).title);
}

QString OtherApps::shortTitle(App app)
{
    return translated(textsOf(app).shortTitle);
}

QString OtherApps::subtitle(App app)
{
    return translated(textsOf(app).subtitle);
}

QString OtherApps::action(App app)
{
    return translated(textsOf(app).action);
}

QString OtherApps::kindName(App app)
{
    return QString::fromUtf8(textsOf(app).kind);
}

std::optional<QUrl> OtherApps::link(App app)
{
    switch (app) {
    case App::extension: return web_links::extensionStoreLink();
    case App::web: return web_links::webAppURL();
    case App::all: return campaignLink(web_links::siteURL(QStringLiteral("/download")));
    }
    return std::nullopt;
}

QSet<OtherApps::App> OtherApps::ownedFrom(const QStringList& clientNames)
{
    // Several clients can mean one app: "Chrome", "safari" and "portal" give extension and web.
    // Unknown names are skipped, and App::all is never owned.
    QSet<App> owned;
    for (const auto& name : clientNames) {
        const QString client = name.toLower();
        if (client == u"chrome" || client == u"safari")
            owned.insert(App::extension);
        else if (client == u"portal")
            owned.insert(App::web);
    }
    return owned;
}

void OtherApps::refresh()
{
    if (m_answered || m_reading)
        return;
    // Set before the task starts, so a refresh() that comes while the read is suspended returns
    // early.
    m_reading = true;
    m_tasks.start([this](std::stop_token token) { return readDevices(std::move(token)); });
}

QCoro::Task<> OtherApps::readDevices(std::stop_token token)
{
    std::optional<QStringList> clients;
    // A throwing reader is treated like one that answers none: clients stays empty and the next
    // refresh() may try again.
    try {
        clients = co_await m_devices();
    } catch (...) {
    }
    // A stop can arrive while the read is suspended, so this comes before the first write to a
    // member.
    if (token.stop_requested())
        co_return;
    m_reading = false;
    if (!clients)
        co_return;  // asked again at the next refresh
    // An empty list is an answer too: nothing is owned, and no further request is made.
    m_answered = true;
    setOwned(ownedFrom(*clients));
}

void OtherApps::setOwned(const QSet<App>& owned)
{
    if (owned == m_owned)
        return;
    m_owned = owned;
    Q_EMIT ownedChanged();
}

QString OtherApps::labelOf(App app, bool owned, bool shortForm)
{
    const QString name = shortForm ? shortTitle(app) : title(app);
    return owned ? tr("%1, on your account").arg(name) : name;
}

void OtherApps::open(App app)
{
    if (const auto url = link(app))
        m_links.open(*url);
}

void OtherApps::open(const QString& kind)
{
    // A kind that matches no app opens nothing.
    for (const App app : allApps)
        if (kindName(app) == kind)
            open(app);
}

QVariantList OtherApps::entries() const
{
    QVariantList list;
    for (const App app : allApps)
        list.append(QVariantMap{
            {QStringLiteral("kind"), kindName(app)},
            {QStringLiteral("title"), title(app)},
            {QStringLiteral("subtitle"), subtitle(app)},
            {QStringLiteral("action"), action(app)},
            {QStringLiteral("label"), label(app)},
            {QStringLiteral("owned"), m_owned.contains(app)},
        });
    return list;
}
