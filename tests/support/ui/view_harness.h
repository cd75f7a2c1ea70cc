#pragma once
// The view test harness: loads a view offscreen with given properties, finds its items by
// objectName, clicks, hovers and presses keys on them, and reads what they show.
//
//   ViewHarness view;
//   ASSERT_TRUE(view.load("CloseButton", {{"key", "esc"}})) << view.errors();
//   view.click(view.root());
//   EXPECT_EQ(view.text("pillText"), "Beta");
//
// Colours follow view.setColorScheme(); timers of the views (DelayedBusy) run on view.clock.

#include "platform/appearance.h"
#include "support/common/manual_clock.h"
#include "ui/view_host.h"

#include <QPointF>

class ViewHarness {
public:
    ViewHarness();
    ~ViewHarness();

    bool load(const QString& typeOrQml, const QVariantMap& properties = {});
    QString errors() const { return m_host.errors(); }

    QObject* rootObject() const { return m_host.rootObject(); }
    QQuickItem* root() const { return m_host.rootItem(); }
    QQuickWindow* window() const { return m_host.window(); }
    ViewHost& host() { return m_host; }

    // The first item (or object) whose objectName is `name`, searched depth-first.
    QQuickItem* find(const QString& name) const;
    QObject* findObject(const QString& name) const;
    QList<QQuickItem*> findAll(const QString& name) const;

    // Pointer input at the centre of an item (or at a point in its own coordinates).
    void click(QQuickItem* item, std::optional<QPointF> at = std::nullopt);
    void click(const QString& name) { click(find(name)); }
    void press(QQuickItem* item);
    void release(QQuickItem* item);
    void hover(QQuickItem* item, std::optional<QPointF> at = std::nullopt);
    void hoverAway();
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The "text" property of an item, and any property of an item or object.
    QString text(const QString& name) const;
    QVariant property(const QString& name, const char* property) const;
    // The item's rectangle in window coordinates.
    QRectF geometry(QQuickItem* item) const;

    void setColorScheme(ColorScheme scheme);
    void settle() { m_host.settle(); }
    QImage grab() { return m_host.grab(); }

    ManualClock clock;

private:
    QPoint windowPoint(QQuickItem* item, std::optional<QPointF> at);

    Clock* m_previousClock = nullptr;
    FixedAppearance m_appearance;
    ViewHost m_host;
};
