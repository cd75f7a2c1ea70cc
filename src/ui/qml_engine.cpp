#include "ui/qml_engine.h"

#include "ui/symbol_image_provider.h"

#include <QQmlEngine>

void setUpQmlEngine(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (!engine.imageProvider(QStringLiteral("symbol")))
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
}
