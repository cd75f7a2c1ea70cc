#pragma once
// The floating panel that shows the review popup and the action windows: a frameless tool window
// above other apps, transparent around its rounded content, created anew for each showing. Its
// leaving state (set when its fade-out starts) comes from PanelWindow: a leaving panel refuses
// the focus and drops every key.

#include "ui/panel_window.h"

#include <QVariantMap>

#include <chrono>

class QQmlEngine;
class QQuickItem;

class SuggestionsPanel : public PanelWindow {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 10;

    explicit SuggestionsPanel(QWindow* parent = nullptr);

    // Gives the window its size and cuts its corners (without a compositor the transparent
    // corners would show). A panel that is not resizable is held at that size.
    void setContentSize(QSize size);

    // Creates `import <module>; <type> {}` with the properties as the panel's content, owned by
    // the panel; none (with `error` set) when the view does not load.
    QQuickItem* hostView(QQmlEngine& engine, const QString& module, const QString& type, const QVariantMap& properties,
                         QString& error);
    // Fades the panel out and closes it, then deletes it (at once when it is not shown).
    void leave(std::chrono::milliseconds fade);

    bool isResizable() const { return m_resizable; }
    void setResizable(bool resizable);

private:
    bool m_resizable = true;
};
