#include "ui/enabled_accessible.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScreen>
#include <QWidget>

namespace {

// Set while Qt's own factory makes the accessible that ours wraps.
thread_local bool makingQtAccessible = false;

// Qt 6.4 gives assistive software a Quick item's and window's place in device-independent points,
// where the screen's pixels are what a magnifier zooms to and what a screen reader's pointer
// review asks about: under a scale factor of 2 every box would sit at half its place. A screen
// keeps its top-left corner in pixels; within it, points scale by the window's ratio. A scene
// drawn into a widget scales by the ratio of the widget's window, as the widgets around it do.
QRect inScreenPixels(const QRect& points, QWindow* window)
{
    if (auto* quickWindow = qobject_cast<QQuickWindow*>(window))
        if (QWindow* shownIn = QQuickRenderControl::renderWindowFor(quickWindow))
            window = shownIn;
    if (!window)
        return points;
    const qreal ratio = window->devicePixelRatio();
    if (points.isNull() || qFuzzyCompare(ratio, 1.0))
        return points;
    const QPoint origin = window->screen() ? window->screen()->geometry().topLeft() : QPoint();
    const QPointF topLeft = QPointF(points.topLeft() - origin) * ratio + QPointF(origin);
    return QRect(topLeft.toPoint(), (QSizeF(points.size()) * ratio).toSize());
}

// The point in the screen's pixels back in the window's points.
QPoint inPoints(QPoint pixels, QWindow* window)
{
    const QRect unit = inScreenPixels(QRect(0, 0, 1, 1), window);
    if (unit.width() <= 1)
        return pixels;
    if (auto* quickWindow = qobject_cast<QQuickWindow*>(window))
        if (QWindow* shownIn = QQuickRenderControl::renderWindowFor(quickWindow))
            window = shownIn;
    const QPoint origin = window->screen() ? window->screen()->geometry().topLeft() : QPoint();
    return (QPointF(pixels - origin) / unit.width() + QPointF(origin)).toPoint();
}

// A sheet over the window (an item right under its content item with `coversWindow` set, shown)
// hides what it covers from assistive software, as it does from the eyes: what lies below keeps
// no SHOWING state while it stands.
bool coveredBySheet(const QQuickItem* item)
{
    const QQuickWindow* window = item->window();
    if (!window || !window->contentItem())
        return false;
    const QQuickItem* top = item;
    while (top->parentItem() && top->parentItem() != window->contentItem())
        top = top->parentItem();
    if (top->parentItem() != window->contentItem())
        return false;
    const QList<QQuickItem*> layers = window->contentItem()->childItems();
    const qsizetype topIndex = layers.indexOf(const_cast<QQuickItem*>(top));
    for (qsizetype i = 0; i < layers.size(); ++i) {
        const QQuickItem* layer = layers[i];
        if (layer == top || !layer->isVisible() || !layer->property("coversWindow").toBool())
            continue;
        if (layer->z() > top->z() || (layer->z() == top->z() && i > topIndex))
            return true;
    }
    return false;
}

// Qt's accessible for an object, with its box and its characters' boxes in the screen's pixels;
// all else is Qt's. Qt keeps both in its cache: the object's own entry is this one, and this one
// lets go of Qt's when it goes.
class InPixelsAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    InPixelsAccessible(QObject* object, QAccessibleInterface* qt)
        : m_object(object), m_qt(qt), m_qtID(QAccessible::uniqueId(qt))
    {
    }
    ~InPixelsAccessible() override { QAccessible::deleteAccessibleInterface(m_qtID); }

    bool isValid() const override { return m_object && m_qt->isValid(); }
    QObject* object() const override { return m_object; }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_qt->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override { return m_qt->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override { m_qt->setText(kind, text); }
    QRect rect() const override { return inScreenPixels(m_qt->rect(), boxWindow()); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
    QAccessible::State state() const override { return m_qt->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return qtText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        return m_qt->interface_cast(type);
    }

    // A character's box and the character at a point, in the screen's pixels too.
    QRect characterRect(int offset) const override { return inScreenPixels(qtText()->characterRect(offset), boxWindow()); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return qtText()->offsetAtPoint(inPoints(point, boxWindow()));
    }
    void selection(int index, int* start, int* end) const override { qtText()->selection(index, start, end); }
    int selectionCount() const override { return qtText()->selectionCount(); }
    void addSelection(int start, int end) override { qtText()->addSelection(start, end); }
    void removeSelection(int index) override { qtText()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { qtText()->setSelection(index, start, end); }
    int cursorPosition() const override { return qtText()->cursorPosition(); }
    void setCursorPosition(int position) override { qtText()->setCursorPosition(position); }
    QString text(int start, int end) const override { return qtText()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return qtText()->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return qtText()->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return qtText()->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return qtText()->characterCount(); }
    void scrollToSubstring(int start, int end) override { qtText()->scrollToSubstring(start, end); }
    QString attributes(int offset, int* start, int* end) const override
    {
        return qtText()->attributes(offset, start, end);
    }

protected:
    // The window whose ratio the boxes scale by.
    virtual QWindow* boxWindow() const { return m_qt->window(); }
    virtual QAccessibleTextInterface* qtText() const { return m_qt->textInterface(); }

    QPointer<QObject> m_object;
    QAccessibleInterface* m_qt;

private:
    QAccessible::Id m_qtID;
};

// A Quick item's or window's, with the item's enabled state added and each action named once.
class EnabledStateAccessible final : public InPixelsAccessible, public QAccessibleActionInterface {
public:
    EnabledStateAccessible(QObject* object, QAccessibleInterface* qt)
        : InPixelsAccessible(object, qt), m_item(qobject_cast<QQuickItem*>(object))
    {
    }

    // The deepest showing child whose box holds the point, in the boxes this reports (Qt's own
    // would compare the screen's pixels with its points).
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (m_item && m_item->clip() && !rect().contains(x, y))
            return nullptr;
        for (int i = m_qt->childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* child = m_qt->child(i);
            if (!child || child->state().invisible)
                continue;
            if (QAccessibleInterface* deeper = child->childAt(x, y))
                return deeper;
            if (child->rect().contains(x, y))
                return child;
        }
        return nullptr;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = m_qt->state();
        if (m_item && !m_item->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        if (m_item && coveredBySheet(m_item))
            state.invisible = true;
        // A focus scope around the item that takes the keys has the active focus too: only that
        // item reads as focused, so that a screen reader meets one focused element.
        if (m_item && state.focused && m_item->window() && m_item->window()->activeFocusItem() != m_item)
            state.focused = false;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return m_qt->actionInterface() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
        return InPixelsAccessible::interface_cast(type);
    }

    // Qt lists a role's own action and again the one the item handles itself (a button's Press
    // twice): each once, in Qt's order; and Toggle only where there is something to toggle.
    QStringList actionNames() const override
    {
        if (!enabled())
            return {};
        QStringList names = m_qt->actionInterface()->actionNames();
        names.removeDuplicates();
        if (!m_qt->state().checkable)
            names.removeAll(QAccessibleActionInterface::toggleAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (enabled())
            m_qt->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return m_qt->actionInterface()->keyBindingsForAction(name);
    }
    QString localizedActionName(const QString& name) const override
    {
        return m_qt->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override
    {
        return m_qt->actionInterface()->localizedActionDescription(name);
    }

    using InPixelsAccessible::text;
    QString text(int start, int end) const override
    {
        return fieldInOtherRole() ? m_item->property("text").toString().mid(start, end - start) : qtText()->text(start, end);
    }
    int characterCount() const override
    {
        return fieldInOtherRole() ? int(m_item->property("text").toString().size()) : qtText()->characterCount();
    }

private:
    // Qt offers the text of editable and static text only; a text input in another role (a spin
    // box's field) still tells its caret's moves, which a screen reader can read only in a text:
    // Qt's text answers for it, with the field's own text.
    bool fieldInOtherRole() const { return m_item && m_qt->textInterface() == nullptr && m_item->inherits("QQuickTextInput"); }
    QAccessibleTextInterface* qtText() const override
    {
        if (QAccessibleTextInterface* text = m_qt->textInterface())
            return text;
        return fieldInOtherRole() ? dynamic_cast<QAccessibleTextInterface*>(m_qt) : nullptr;
    }
    bool enabled() const { return m_object && (!m_item || m_item->isEnabled()); }

    QPointer<QQuickItem> m_item;
};

// A widget's. A Quick widget whose scene holds a focused item does not read as focused itself:
// the item in it that takes the keys does.
class WidgetInPixelsAccessible final : public InPixelsAccessible {
public:
    using InPixelsAccessible::InPixelsAccessible;

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = m_qt->childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* child = m_qt->child(i);
            if (child && !child->state().invisible && child->rect().contains(x, y))
                return child;
        }
        return nullptr;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = m_qt->state();
        if (state.focused && m_object && m_object->inherits("QQuickWidget") && m_qt->childCount() > 0) {
            QObject* shown = m_qt->child(0)->object();
            auto* scene = qobject_cast<QQuickWindow*>(shown);
            if (auto* item = qobject_cast<QQuickItem*>(shown))
                scene = item->window();
            const QQuickItem* focus = scene ? scene->activeFocusItem() : nullptr;
            if (focus && focus != scene->contentItem())
                state.focused = false;
        }
        return state;
    }

private:
    // The window the widget is shown in (Qt's accessible answers none for some widgets).
    QWindow* boxWindow() const override
    {
        if (QWindow* window = m_qt->window())
            return window;
        auto* widget = qobject_cast<QWidget*>(m_object.data());
        return widget && widget->window() ? widget->window()->windowHandle() : nullptr;
    }
};

QAccessibleInterface* enabledStateAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (makingQtAccessible || !object || !(widget || object->isQuickItemType() || qobject_cast<QQuickWindow*>(object)))
        return nullptr;
    // Factories installed later are asked first: ours comes before Qt Quick's and the widgets',
    // which make the accessible to wrap.
    makingQtAccessible = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    makingQtAccessible = false;
    if (!qt)
        return nullptr;
    if (widget)
        return new WidgetInPixelsAccessible(widget, qt);
    return new EnabledStateAccessible(object, qt);
}

}  // namespace

void exposeDisabledQuickItems()
{
    // Once more on the top: a library installs its own factory when first used (Quick widgets do).
    QAccessible::removeFactory(enabledStateAccessible);
    QAccessible::installFactory(enabledStateAccessible);
}
