#include "ui/enabled_accessible.h"

#include <QAccessible>
#include <QQuickItem>

namespace {

// Set while Qt's own factory makes the accessible that ours wraps.
thread_local bool makingQtAccessible = false;

// Qt's accessible for the item with the item's enabled state added. Qt keeps both in its cache:
// the item's own entry is this one, and this one lets go of Qt's when it goes.
class EnabledStateAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EnabledStateAccessible(QQuickItem* item, QAccessibleInterface* qt)
        : m_item(item), m_qt(qt), m_qtID(QAccessible::uniqueId(qt))
    {
    }
    ~EnabledStateAccessible() override { QAccessible::deleteAccessibleInterface(m_qtID); }

    bool isValid() const override { return m_item && m_qt->isValid(); }
    QObject* object() const override { return m_item; }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_qt->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_qt->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override { return m_qt->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override { m_qt->setText(kind, text); }
    QRect rect() const override { return m_qt->rect(); }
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
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return m_qt->actionInterface() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
        return m_qt->interface_cast(type);
    }

    QStringList actionNames() const override { return enabled() ? m_qt->actionInterface()->actionNames() : QStringList(); }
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

private:
    bool enabled() const { return m_item && m_item->isEnabled(); }

    QPointer<QQuickItem> m_item;
    QAccessibleInterface* m_qt;
    QAccessible::Id m_qtID;
};

QAccessibleInterface* enabledStateAccessible(const QString&, QObject* object)
{
    if (makingQtAccessible || !object || !object->isQuickItemType())
        return nullptr;
    // Factories installed later are asked first: ours comes before Qt Quick's, which makes the
    // accessible to wrap.
    makingQtAccessible = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    makingQtAccessible = false;
    return qt ? new EnabledStateAccessible(static_cast<QQuickItem*>(object), qt) : nullptr;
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
