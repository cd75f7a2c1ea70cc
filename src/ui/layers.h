#pragma once
// The registry of open overlays. Every floating surface (review popup, action windows, inline
// cards, menus, pills, the report form, the Accessibility guide, the update card, the tray)
// registers a layer when it opens; registering closes every layer registered before it, so at
// most one overlay is open at a time.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMenu;

class Layers {
public:
    enum class Kind {
        review,
        actionWindow,
        inlineCard,
        badgeMenu,
        rewritePill,
        selectionPill,
        reportForm,
        accessibilityGuide,
        update,
        tray
    };

    static bool isPillKind(Kind kind);
    static bool isWindowKind(Kind kind);

    // One registered overlay; compared by identity.
    class Layer {
    public:
        Layer(Kind kind, std::function<void()> close) : m_kind(kind), m_close(std::move(close)) {}
        Kind kind() const { return m_kind; }
        void close() const
        {
            if (m_close)
                m_close();
        }

    private:
        Kind m_kind;
        std::function<void()> m_close;
    };
    using LayerRef = std::shared_ptr<Layer>;

    // The process-wide registry (main thread).
    static Layers& shared();
    // A surface's entry in the process-wide registry as `kind`: registering with its close action
    // gives what takes the entry out again.
    using Registration = std::function<std::function<void()>(std::function<void()> close)>;
    static Registration sharedRegistration(Kind kind);
    // The same in this registry (a test's own).
    Registration registration(Kind kind);

    // Closes every registered layer (newest first), then registers the new one.
    LayerRef push(Kind kind, std::function<void()> close);
    // Takes out a layer whose surface closed by itself, closing whatever was registered after
    // it; its own close action does not run. None, or a layer no longer registered, does nothing.
    void pop(const LayerRef& layer);
    // Whether a surface of `kind` may show without displacing another kind (pills count as one).
    bool isClear(Kind kind) const;
    bool hasWindowLayer() const;

    const std::vector<LayerRef>& stack() const { return m_stack; }

private:
    void closeLayer(const LayerRef& layer);

    std::vector<LayerRef> m_stack;
};

// Registers a menu as a layer while it is open: opening it closes every other overlay, and a
// later push dismisses the menu. Lives as long as its menu (it is the menu's child).
class MenuTracker : public QObject {
    Q_OBJECT
public:
    static MenuTracker* track(QMenu* menu, Layers::Kind kind, Layers& layers);

    const Layers::LayerRef& layer() const { return m_layer; }

    void menuWillOpen();
    void menuDidClose();

private:
    MenuTracker(QMenu* menu, Layers::Kind kind, Layers& layers);

    QPointer<QMenu> m_menu;
    Layers::Kind m_kind;
    Layers& m_layers;
    Layers::LayerRef m_layer;
};
