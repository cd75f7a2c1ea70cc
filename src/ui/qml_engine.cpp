/*
 * Runs one QML engine for all views and replaces it when little is left in it. createReady
 * registers what it creates there as a keeper; when a keeper that is not renewable is destroyed, a
 * timer starts, and renew then checks that just renewable views outside any window remain. It lets
 * those go, deletes the engine and queues their remaking, and the next call of sharedQmlEngine
 * builds a new engine.
 */
#include "ui/qml_engine.h"

#include "ui/artwork_image_provider.h"
#include "ui/enabled_accessible.h"
#include "ui/hidden_window_release.h"
#include "ui/release_hold.h"
#include "ui/symbol_image_provider.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <malloc.h>

PARLAVENT_LOGGER(lcQmlEngine, "QmlEngine")

// Resources compiled into a static library register only when something refers to them
// (Q_INIT_RESOURCE must be used outside any namespace).
void initBundledResources()
{
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(symbols);
}

namespace {
QPointer<QQmlEngine> sharedEngineNow;

// Who lives in the shared engine, and its renewal once only views that can be made again do.
class SharedEngineTenants final : public QObject {
public:
    explicit SharedEngineTenants(QObject* parent) : QObject(parent)
    {
        m_renewal.setSingleShot(true);
        connect(&m_renewal, &QTimer::timeout, this, &SharedEngineTenants::renew);
    }

    static SharedEngineTenants* instance()
    {
        // The tenants object is a child of the application; the QPointer turns null when the
        // application deletes it, and the public functions then do nothing.
        static QPointer<SharedEngineTenants> tenants;
        if (!tenants && QCoreApplication::instance())
            tenants = new SharedEngineTenants(QCoreApplication::instance());
        return tenants;
    }

    void renewAfter(std::chrono::milliseconds after)
    {
        // Zero or less turns renewal off and stops a countdown under way.
        m_renews = after > std::chrono::milliseconds::zero();
        m_renewal.setInterval(after);
        if (!m_renews)
            m_renewal.stop();
    }

    void keep(QObject* object)
    {
        std::erase_if(m_keepers, [](const QPointer<QObject>& keeper) { return !keeper; });
        m_keepers.emplace_back(object);
        connect(object, &QObject::destroyed, this, [this](QObject* gone) {
            // What was made again is no round of views to let go of.
            if (!isRenewable(gone))
                m_othersWent = true;
            startRenewal();
        });
    }

    void addRenewable(QObject* owner, QQuickItem* view, std::function<void()> letGo, std::function<void()> makeAgain)
    {
        m_renewables.push_back({owner, view, view, std::move(letGo), std::move(makeAgain)});
        // A remade view that leaves its window (the tray's, let go) may be the last one holding on.
        connect(view, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
            if (!window)
                startRenewal();
        });
    }

private:
    struct Renewable {
        QPointer<QObject> owner;
        QPointer<QQuickItem> view;
        // Compared by address and not dereferenced: QPointers are already cleared when destroyed
        // is emitted, so view can no longer identify the object.
        const QObject* made;  // the view as made, to know it once it is going
        std::function<void()> letGo;
        std::function<void()> makeAgain;
    };

    void startRenewal()
    {
        // start() restarts a running countdown: with 5 s set and views gone at 0 s and 3 s,
        // renewal comes at 8 s.
        if (m_renews && m_othersWent)
            m_renewal.start();
    }

    bool isRenewable(const QObject* object) const
    {
        return std::any_of(m_renewables.begin(), m_renewables.end(),
                           [object](const Renewable& renewable) { return renewable.made == object; });
    }

    // Only remade views, none of them in a window, and nothing else.
    bool holdsOnlyRenewablesAtRest() const
    {
        return std::all_of(m_keepers.begin(), m_keepers.end(), [this](const QPointer<QObject>& keeper) {
            if (!keeper)
                return true;
            const auto renewable = std::find_if(m_renewables.begin(), m_renewables.end(), [&](const Renewable& r) {
                return r.owner && r.view == keeper;
            });
            // A match with a live keeper means that view is not null, so window() can be called on
            // it.
            return renewable != m_renewables.end() && renewable->view->window() == nullptr;
        });
    }

    void renew()
    {
        if (ReleaseHold::instance().isHeld()) {
            // The later run goes through all the checks again, as views may have come or gone
            // during the hold.
            ReleaseHold::runWhenFree(this, [this] { renew(); });
            return;
        }
        if (!m_othersWent || !sharedEngineNow || !holdsOnlyRenewablesAtRest())
            return;
        // Emptied first, so that a callback which registers a view does not change the vector
        // being walked.
        const std::vector<Renewable> renewables = std::exchange(m_renewables, {});
        for (const Renewable& renewable : renewables) {
            if (renewable.owner && renewable.letGo)
                renewable.letGo();
        }
        // The letGo callbacks must destroy their views at once; one that uses deleteLater still
        // counts as a keeper here and the engine stays.
        const bool vacated =
            std::none_of(m_keepers.begin(), m_keepers.end(), [](const QPointer<QObject>& keeper) { return !keeper.isNull(); });
        if (vacated) {
            m_keepers.clear();
            // Views let go above were no longer listed as renewable, so their end set this flag
            // and restarted the timer. Clearing it makes that run return early.
            m_othersWent = false;
            delete sharedEngineNow.data();
            malloc_trim(0);
            qCInfo(lcQmlEngine) << "renewal: the views' engine was made anew";
        } else {
            qCWarning(lcQmlEngine) << "renewal: a view kept the engine; it stays";
        }
        for (const Renewable& renewable : renewables) {
            // Runs even when the engine stayed, because the views were let go either way. With
            // owner as context, the call is dropped if the owner dies first.
            if (renewable.owner && renewable.makeAgain)
                QTimer::singleShot(0, renewable.owner, renewable.makeAgain);
        }
        // What the old engine's objects freed as they went later, and the pages left between the
        // remade views' new ones, go back too.
        QTimer::singleShot(std::chrono::seconds(1), this, &HiddenWindowRelease::trimHeap);
    }

    std::vector<QPointer<QObject>> m_keepers;
    std::vector<Renewable> m_renewables;
    QTimer m_renewal;
    bool m_renews = false;
    bool m_othersWent = false;
};
}  // namespace

QQmlEngine& sharedQmlEngine()
{
    // True on first use and again after renew deleted the engine, so a reference from an earlier
    // call must not be kept across a renewal.
    if (!sharedEngineNow) {
        Q_ASSERT(QCoreApplication::instance());
        sharedEngineNow = new QQmlEngine(QCoreApplication::instance());
        setUpQmlEngine(*sharedEngineNow);
    }
    return *sharedEngineNow;
}

void renewSharedQmlEngineWhenIdle(std::chrono::milliseconds after)
{
    if (SharedEngineTenants* tenants = SharedEngineTenants::instance())
        tenants->renewAfter(after);
}

void keepSharedQmlEngine(QObject* object)
{
    SharedEngineTenants* tenants = SharedEngineTenants::instance();
    if (object && tenants)
        tenants->keep(object);
}

void renewWithSharedQmlEngine(QObject* owner, QQuickItem* view, std::function<void()> letGo, std::function<void()> makeAgain)
{
    SharedEngineTenants* tenants = SharedEngineTenants::instance();
    if (owner && view && tenants)
        tenants->addRenewable(owner, view, std::move(letGo), std::move(makeAgain));
}

void setUpQmlEngine(QQmlEngine& engine)
{
    initBundledResources();
    exposeDisabledQuickItems();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine owns its providers; the test lets this function run twice on one engine without
    // replacing them.
    if (!engine.imageProvider(QStringLiteral("symbol")))
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    if (!engine.imageProvider(QStringLiteral("artwork")))
        engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
}

QObject* createReady(QQmlComponent& component, const QVariantMap& properties)
{
    // A component that is still loading or has errors yields null. Objects of other engines are
    // returned but not registered as keepers.
    QObject* object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (object && component.engine() == sharedEngineNow)
        keepSharedQmlEngine(object);
    return object;
}
