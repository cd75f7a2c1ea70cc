#include "ui/enabled_accessible.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScreen>

namespace {

// Set while Qt's own factory makes the accessible that ours wraps.
thread_local bool makingQtAccessible = false;

// Qt 6.4 gives assistive software a Quick item's and window's place in device-independent points,
// where the screen's pixels are what a magnifier zooms to and what a screen reader's pointer
// review asks about: under a scale factor of 2 every box would sit at half its place. A screen
// keeps its top-left corner in pixels; within it, points scale by the window's ratio. A scene
// drawn into a widget keeps Qt's points, as the widgets around it do.
QRect inScreenPixels(const QRect& points, QWindow* window)
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow || QQuickRenderControl::renderWindowFor(quickWindow))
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

// Qt's accessible for a Quick item or window, with the item's enabled state added, its box in
// screen pixels and each action named once. Qt keeps both in its cache: the object's own entry is
// this one, and this one lets go of Qt's when it goes.
class EnabledStateAccessible final : public QAccessibleInterface,
                                     public QAccessibleActionInterface,
                                     public QAccessibleTextInterface {
public:
    EnabledStateAccessible(QObject* object, QAccessibleInterface* qt)
        : m_object(object), m_item(qobject_cast<QQuickItem*>(object)), m_qt(qt), m_qtID(QAccessible::uniqueId(qt))
    {
    }
    ~EnabledStateAccessible() override { QAccessible::deleteAccessibleInterface(m_qtID); }

    bool isValid() const override { return m_object && m_qt->isValid(); }
    QObject* object() const override { return m_object; }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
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
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_qt->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override { return m_qt->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override { m_qt->setText(kind, text); }
    QRect rect() const override { return inScreenPixels(m_qt->rect(), m_qt->window()); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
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
        if (type == QAccessible::TextInterface)
            return qtText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        return m_qt->interface_cast(type);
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

    // A character's box and the character at a point, in the screen's pixels too.
    QRect characterRect(int offset) const override
    {
        return inScreenPixels(qtText()->characterRect(offset), m_qt->window());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return qtText()->offsetAtPoint(inPoints(point, m_qt->window()));
    }
    void selection(int index, int* start, int* end) const override { qtText()->selection(index, start, end); }
    int selectionCount() const override { return qtText()->selectionCount(); }
    void addSelection(int start, int end) override { qtText()->addSelection(start, end); }
    void removeSelection(int index) override { qtText()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { qtText()->setSelection(index, start, end); }
    int cursorPosition() const override { return qtText()->cursorPosition(); }
    void setCursorPosition(int position) override { qtText()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return fieldInOtherRole() ? m_item->property("text").toString().mid(start, end - start) : qtText()->text(start, end);
    }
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
    int characterCount() const override
    {
        return fieldInOtherRole() ? int(m_item->property("text").toString().size()) : qtText()->characterCount();
    }
    void scrollToSubstring(int start, int end) override { qtText()->scrollToSubstring(start, end); }
    QString attributes(int offset, int* start, int* end) const override
    {
        return qtText()->attributes(offset, start, end);
    }

private:
    // Qt offers the text of editable and static text only; a text input in another role (a spin
    // box's field) still tells its caret's moves, which a screen reader can read only in a text:
    // Qt's text answers for it, with the field's own text.
    bool fieldInOtherRole() const { return m_item && m_qt->textInterface() == nullptr && m_item->inherits("QQuickTextInput"); }
    QAccessibleTextInterface* qtText() const
    {
        if (QAccessibleTextInterface* text = m_qt->textInterface())
            return text;
        return fieldInOtherRole() ? dynamic_cast<QAccessibleTextInterface*>(m_qt) : nullptr;
    }
    bool enabled() const { return m_object && (!m_item || m_item->isEnabled()); }

    QPointer<QObject> m_object;
    QPointer<QQuickItem> m_item;
    QAccessibleInterface* m_qt;
    QAccessible::Id m_qtID;
};

QAccessibleInterface* enabledStateAccessible(const QString&, QObject* object)
{
    if (makingQtAccessible || !object || !(object->isQuickItemType() || qobject_cast<QQuickWindow*>(object)))
        return nullptr;
    // Factories installed later are asked first: ours comes before Qt Quick's, which makes the
    // accessible to wrap.
    makingQtAccessible = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    makingQtAccessible = false;
    return qt ? new EnabledStateAccessible(object, qt) : nullptr;
}

}  // namespace

void exposeDisabledQuickItems()
{
    static const bool installed = [] {
        QAccessible::installFactory(enabledStateAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
