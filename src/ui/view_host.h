#pragma once
// Loads one view (a QML component of the Parlavent module, or any QML text) into a window of its
// own, with given initial properties, and grabs what it shows. The view tests and the render
// tool use it; with QT_QPA_PLATFORM=offscreen nothing appears on screen.

#include "ui/qml_engine.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <memory>

class ViewHost {
public:
    ViewHost();
    ~ViewHost();
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;

    QQmlEngine& engine() { return sharedQmlEngine(); }

    // "CloseButton" loads `import Parlavent; CloseButton {}`; text that contains a brace is loaded
    // as QML as it stands. Returns false (see errors()) when the view does not load.
    bool load(const QString& typeOrQml, const QVariantMap& properties = {});
    bool loadFile(const QString& path, const QVariantMap& properties = {});

    QString errors() const { return m_errors; }
    QObject* rootObject() const { return m_root; }
    QQuickItem* rootItem() const { return qobject_cast<QQuickItem*>(m_root); }
    QQuickWindow* window() const { return m_window; }

    // Lets bindings, layout and pending events settle.
    void settle();
    // What the window shows now, at the window's device pixel ratio.
    QImage grab();

private:
    bool create(class QQmlComponent& component, const QVariantMap& properties);

    QObject* m_root = nullptr;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    QString m_errors;
};
