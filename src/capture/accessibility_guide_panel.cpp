// The guide's live panel: the card in a frameless window that floats above other windows without
#include "ui/qml_engine.h"
// taking focus, faded in and out by the shared window fader.

#include "capture/accessibility_guide.h"
#include "common/logging.h"
#include "mascot/animated_mark_item.h"
#include "ui/motion.h"
#include "ui/panel_window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

PARLAVENT_LOGGER(lcGuidePanel, "AccessibilityGuide")

namespace {

// Owns the window; the card is a plain pointer because quickPanel() made it a child of that
// window, so it lives as long as the window does.
class QuickGuidePanel final : public GuidePanel {
public:
    QuickGuidePanel(std::unique_ptr<PanelWindow> window, QQuickItem* card) : m_window(std::move(window)), m_card(card) {}
    ~QuickGuidePanel() override
    {
        // The card goes with its window, once the last fade-out is over.
        PanelWindow* window = m_window.release();
        // The guide destroys the panel right after dismiss(), whose fade takes 100 ms. Waiting 250
        // ms keeps the window alive until that fade is done. With the window as the timer's
        // context, nothing runs if it is deleted earlier.
        QTimer::singleShot(std::chrono::milliseconds(250), window, &QObject::deleteLater);
    }

    bool isVisible() const override { return m_window->isVisible(); }
    QSizeF fittingSize() const override { return {m_card->implicitWidth(), m_card->implicitHeight()}; }
    QRectF frame() const override { return m_window->geometry(); }
    void setFrame(const QRectF& frame) override
    {
        // The window takes whole pixels, rounded outwards so that it covers the card: x 10.5 with
        // width 300.4 becomes 10 to 311. The card itself keeps the exact size.
        m_window->setGeometry(frame.toAlignedRect());
        m_card->setSize(frame.size());
    }
    void fadeIn() override
    {
        PanelWindow* window = m_window.get();
        WindowFader::shared().fadeInRising(window, std::chrono::milliseconds(150), 0, [window] {
            window->show();
            window->raise();
        });
    }
    void fadeOutSoftly() override
    {
        // Passes false where dismiss() passes true, since this window must still serve a later
        // fadeIn().
        WindowFader::shared().fadeOutAndDismiss(m_window.get(), false, std::chrono::milliseconds(100));
    }
    void dismiss() override { WindowFader::shared().fadeOutAndDismiss(m_window.get(), true, std::chrono::milliseconds(100)); }

private:
    std::unique_ptr<PanelWindow> m_window;
    QQuickItem* m_card;
};

}  // namespace

// Returns null when the card does not load; the guide then runs on without a panel, as place() and
// hideSoftly() check for one.
std::unique_ptr<GuidePanel> AccessibilityGuide::quickPanel(QQmlEngine& engine, AccessibilityGuide& guide, QObject* statusRow)
{
    registerMascotQmlTypes();
    auto window = std::make_unique<PanelWindow>();
    // A tool window that stays on top and never takes the focus from the app the user works in.
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    window->setTitle(QStringLiteral("Parlavent"));
    window->setColor(Qt::transparent);
    QQmlComponent component(&engine);
    QVariantMap properties{{QStringLiteral("guide"), QVariant::fromValue<QObject*>(&guide)}};
    if (statusRow) {
        component.setData("import Parlavent\nAccessibilityGuideAlone {}\n", QUrl(QStringLiteral("qrc:/accessibility/Guide.qml")));
        properties.insert(QStringLiteral("statusRow"), QVariant::fromValue(statusRow));
    } else {
        component.setData("import Parlavent\nAccessibilityGuideCard {}\n", QUrl(QStringLiteral("qrc:/accessibility/Guide.qml")));
    }
    QObject* root = createReady(component, properties);
    auto* card = qobject_cast<QQuickItem*>(root);
    // The root may be null or an object that is no visual item. Deleting it covers both, as
    // deleting null does nothing.
    if (!card) {
        qCWarning(lcGuidePanel) << "The guide card did not load:" << component.errorString();
        delete root;
        return nullptr;
    }
    // Both parents are needed: the QObject parent deletes the card with the window, and the parent
    // item puts it in the window's scene so that it is drawn.
    card->setParent(window.get());
    card->setParentItem(window->contentItem());
    return std::make_unique<QuickGuidePanel>(std::move(window), card);
}
