#pragma once
// The panel of an open inline card: an interactive overlay panel (it never takes the focus, so
// the app beneath keeps its caret) holding the card's view, sized to the view and placed 8
// points below its anchor, above it when there is no room below, inside the visible frame of the
// anchor's screen. It fades in over 0.15 s and out over 0.1 s; a new card gets a new panel.
// Rectangles are Qt screen coordinates. Main thread only.

#include "ui/panel_placement.h"

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>

class OverlayPanel;
class WindowCompositing;

// The card's top-left corner for its size: below the anchor, or above it without room, held
// inside the visible frame of the first screen that meets the anchor (the main screen when none
// does; the anchor itself without screens).
QPointF cardPanelOrigin(const QRectF& anchor, QSizeF size, const QList<PanelScreen>& screens);

class CardPanel {
public:
    static constexpr std::chrono::milliseconds fadeIn{150};
    static constexpr std::chrono::milliseconds fadeOut{100};
    static constexpr qreal cornerRadius = 10;

    // Makes a view of a QML type of the module with its initial properties, as a child of the item.
    using LoadView = std::function<QQuickItem*(const QString& type, const QVariantMap& properties, QQuickItem* parent)>;
    static QQuickItem* loadSharedView(const QString& type, const QVariantMap& properties, QQuickItem* parent);

    // `compositing` cuts the panel to the card's surface in device pixels where the screen is scaled.
    CardPanel(const QString& type, const QVariantMap& properties, const LoadView& load,
              const WindowCompositing* compositing = nullptr);
    ~CardPanel();
    CardPanel(const CardPanel&) = delete;
    CardPanel& operator=(const CardPanel&) = delete;

    QQuickItem* view() const { return m_view; }
    OverlayPanel& window() { return *m_window; }
    // Sizes the panel to its view and places it against the anchor; an equal frame is not set again.
    void fit(const QRectF& anchor, const QList<PanelScreen>& screens);
    void fadeInFront();
    // Fades out and goes; the panel is destroyed once its fade has ended.
    static void dismiss(std::unique_ptr<CardPanel> panel);
    bool contains(QPointF point) const;
    // Shows the text anew in the panel's notification: the panel never has the focus a screen
    // reader follows, and a screen reader speaks a notification as it shows, wherever the focus is.
    void announce(const QString& text);
    QQuickItem* notification() const { return m_notification; }

private:
    std::unique_ptr<OverlayPanel> m_window;
    const WindowCompositing* m_compositing;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_notification;
};
