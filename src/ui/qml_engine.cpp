#include "ui/qml_engine.h"

#include "ui/artwork_image_provider.h"
#include "ui/enabled_accessible.h"
#include "ui/symbol_image_provider.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

// Resources compiled into a static library register only when something refers to them
// (Q_INIT_RESOURCE must be used outside any namespace).
void initBundledResources()
{
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(symbols);
}

QQmlEngine& sharedQmlEngine()
{
    static QPointer<QQmlEngine> engine;
    if (!engine) {
        Q_ASSERT(QCoreApplication::instance());
        engine = new QQmlEngine(QCoreApplication::instance());
        setUpQmlEngine(*engine);
    }
    return *engine;
}

void setUpQmlEngine(QQmlEngine& engine)
{
    initBundledResources();
    exposeDisabledQuickItems();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (!engine.imageProvider(QStringLiteral("symbol")))
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    if (!engine.imageProvider(QStringLiteral("artwork")))
        engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
}

QObject* createReady(QQmlComponent& component, const QVariantMap& properties)
{
    return component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
}
