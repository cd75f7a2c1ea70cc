#pragma once
// Prepares a QML engine for the app's views: the import path of the Parlavent module and the
// symbol icons. The app, the view tests and the renderer all call it.
//
// The module's plugin is static: every executable that loads views links parlavent_coreplugin
// (parlavent_link_qml in CMake) and imports it once with
//     #include <QtQml/qqmlextensionplugin.h>
//     Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

class QQmlEngine;

void setUpQmlEngine(QQmlEngine& engine);

// Registers the app's compiled-in resources (icons, symbols). Resources in a static library
// register only when something asks; the app calls this before showing its tray icon.
void initBundledResources();
