#pragma once
// The QML engine of the app's views: the import path of the Parlavent module, the symbol icons and
// the app's artwork.
//
// The module's plugin is static: every executable that loads views links parlavent_coreplugin
// (parlavent_link_qml in CMake) and imports it once with
//     #include <QtQml/qqmlextensionplugin.h>
//     Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

#include <QVariantMap>

#include <chrono>
#include <functional>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

// The app's one QML engine, made and set up on first use and shared by every window (and by the
// view tests and the renderer). A window gives its view the objects it reads as initial (required)
// properties, never through the engine's root context, so windows stay apart. The engine belongs
// to the application object and goes with it.
QQmlEngine& sharedQmlEngine();

// The component's object made with these initial properties; none when the component did not
// compile (Qt 6.4 crashes when such a component is asked for its required properties). An object
// made in the shared engine keeps it (keepSharedQmlEngine).
QObject* createReady(QQmlComponent& component, const QVariantMap& properties);

// The shared engine keeps the compiled types and property caches of every view it loaded for its
// own life. Once renewal is on (the app turns it on; tests and tools keep one engine), the engine
// is remade when nothing but views that can be made again has lived in it for `after` since
// something else went: the remade views are let go first and made again on the new engine at the
// next turn of the event loop, and what the old one held goes back to the system. Zero turns it off.
void renewSharedQmlEngineWhenIdle(std::chrono::milliseconds after);

// Keeps the shared engine while `object` lives: what createReady makes, and whatever else holds
// its components or objects beyond one call (a component kept for later, a widget showing a view).
void keepSharedQmlEngine(QObject* object);

// `view`, made in the shared engine, can be made again: while it is in no window it does not keep
// the engine. Before a renewal `letGo` deletes it; after one `makeAgain` makes it anew (and marks
// the new view again). Neither runs once `owner` has gone.
void renewWithSharedQmlEngine(QObject* owner, QQuickItem* view, std::function<void()> letGo,
                              std::function<void()> makeAgain);

// Sets up an engine of one's own the same way (the benchmarks measure a fresh one).
void setUpQmlEngine(QQmlEngine& engine);

// Registers the app's compiled-in resources (icons, symbols). Resources in a static library
// register only when something asks; the app calls this before showing its tray icon.
void initBundledResources();
