#pragma once
// The QML engine of the app's views: the import path of the Parlavent module, the symbol icons and
// the app's artwork.
//
// The module's plugin is static: every executable that loads views links parlavent_coreplugin
// (parlavent_link_qml in CMake) and imports it once with
//     #include <QtQml/qqmlextensionplugin.h>
//     Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

#include <QVariantMap>

class QObject;
class QQmlComponent;
class QQmlEngine;

// The app's one QML engine, made and set up on first use and shared by every window (and by the
// view tests and the renderer). A window gives its view the objects it reads as initial (required)
// properties, never through the engine's root context, so windows stay apart. The engine belongs
// to the application object and goes with it.
QQmlEngine& sharedQmlEngine();

// The component's object made with these initial properties; none when the component did not
// compile (Qt 6.4 crashes when such a component is asked for its required properties).
QObject* createReady(QQmlComponent& component, const QVariantMap& properties);

// Sets up an engine of one's own the same way (the benchmarks measure a fresh one).
void setUpQmlEngine(QQmlEngine& engine);

// Registers the app's compiled-in resources (icons, symbols). Resources in a static library
// register only when something asks; the app calls this before showing its tray icon.
void initBundledResources();
