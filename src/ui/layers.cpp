/*
 * Keeps a stack of open layers, each with the action that closes it. Opening a layer closes those
 * already there, and taking one off closes what lies above it first. MenuTracker ties a menu's
 * show and hide signals to the same stack.
 */
#include "ui/layers.h"

#include <QMenu>

#include <algorithm>

bool Layers::isPillKind(Kind kind)
{
    return kind == Kind::rewritePill || kind == Kind::selectionPill;
}

bool Layers::isWindowKind(Kind kind)
{
    switch (kind) {
    case Kind::review:
    case Kind::actionWindow:
    case Kind::reportForm:
    case Kind::update:
    case Kind::tray: return true;
    default: return false;
    }
}

Layers& Layers::shared()
{
    static Layers registry;
    return registry;
}

void Layers::closeLayer(const LayerRef& ref)
{
    // Hold the layer: `ref` may be the stack's own entry, which the erase below destroys.
    const LayerRef layer = ref;
    // Out first, so a close action that pops its own layer finds nothing to do.
    std::erase(m_stack, layer);
    layer->close();
}

Layers::Registration Layers::sharedRegistration(Kind kind)
{
    return shared().registration(kind);
}

Layers::Registration Layers::registration(Kind kind)
{
    // Calling the registration pushes a layer and returns the function that pops it. Both capture
    // `this`, so the registry must outlive them.
    return [this, kind](std::function<void()> close) -> std::function<void()> {
        LayerRef layer = push(kind, std::move(close));
        return [this, layer] { pop(layer); };
    };
}

Layers::LayerRef Layers::push(Kind kind, std::function<void()> close)
{
    // The stack is read afresh each round because a close action may change it; a layer pushed by
    // such an action is closed too.
    while (!m_stack.empty())
        closeLayer(m_stack.back());
    auto layer = std::make_shared<Layer>(kind, std::move(close));
    m_stack.push_back(layer);
    return layer;
}

void Layers::pop(const LayerRef& layer)
{
    // A layer that push has already closed is no longer here, so a late or repeated pop does
    // nothing.
    if (!layer || std::find(m_stack.begin(), m_stack.end(), layer) == m_stack.end())
        return;
    while (!m_stack.empty() && m_stack.back() != layer)
        closeLayer(m_stack.back());
    // The layer itself is removed without running its close action, unlike those above it.
    std::erase(m_stack, layer);
}

bool Layers::isClear(Kind kind) const
{
    // An empty stack counts as clear. The two pill kinds do not block each other, and a layer
    // never blocks its own kind.
    return std::all_of(m_stack.begin(), m_stack.end(), [kind](const LayerRef& layer) {
        return layer->kind() == kind || (isPillKind(kind) && isPillKind(layer->kind()));
    });
}

bool Layers::hasWindowLayer() const
{
    return std::any_of(m_stack.begin(), m_stack.end(), [](const LayerRef& layer) { return isWindowKind(layer->kind()); });
}

MenuTracker* MenuTracker::track(QMenu* menu, Layers::Kind kind, Layers& layers)
{
    // The menu is the tracker's parent and deletes it, so the caller need not.
    return new MenuTracker(menu, kind, layers);
}

MenuTracker::MenuTracker(QMenu* menu, Layers::Kind kind, Layers& layers)
    : QObject(menu), m_menu(menu), m_kind(kind), m_layers(layers)
{
    connect(menu, &QMenu::aboutToShow, this, &MenuTracker::menuWillOpen);
    connect(menu, &QMenu::aboutToHide, this, &MenuTracker::menuDidClose);
}

void MenuTracker::menuWillOpen()
{
    // The close action holds a guarded pointer, so it does nothing once the menu is deleted.
    // Hiding the menu leads back to menuDidClose, whose pop finds the layer already gone.
    QPointer<QMenu> menu = m_menu;
    m_layer = m_layers.push(m_kind, [menu] {
        if (menu)
            menu->hide();
    });
}

void MenuTracker::menuDidClose()
{
    m_layers.pop(m_layer);
    m_layer.reset();
}
