/*
 * Builds the window of one card, places it by its anchor and ends it. The constructor makes the
 * window first and then puts the loaded view and a notification item into it, so both live inside
 * the window's content. fit() gives the view its own implicit size and moves the window to match,
 * which is why it has to run before fadeInFront(). dismiss() takes the panel over from its owner
 * and puts off its destruction until the fade is done.
 */
#include "cards/card_panel.h"

#include "common/logging.h"
#include "overlays/overlay_panel.h"
#include "ui/motion.h"
#include "ui/notification_item.h"
#include "ui/qml_engine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

PARLAVENT_LOGGER(lcCardPanel, "InlineCards")

QPointF cardPanelOrigin(const QRectF& anchor, QSizeF size, const QList<PanelScreen>& screens)
{
    if (screens.isEmpty())
        return panelOrigin(anchor, size, anchor);
    const PanelScreen* chosen = &screens.front();
    // The order of the list decides, not the larger overlap: an anchor from x 1880 to 2000 across
    // screens 0–1920 and 1920–3840 stays with the first.
    for (const PanelScreen& screen : screens)
        if (screen.frame.intersects(anchor)) {
            chosen = &screen;
            break;
        }
    return panelOrigin(anchor, size, chosen->visible);
}

QQuickItem* CardPanel::loadSharedView(const QString& type, const QVariantMap& properties, QQuickItem* parent)
{
    QQmlComponent component(&sharedQmlEngine());
    // The type name becomes the whole document, so it must be an element the Parlavent module
    // offers. The URL is the base for relative names and shows up in error messages.
    component.setData("import Parlavent\n" + type.toUtf8() + " {}\n", QUrl(u"qrc:/cards/"_qs + type + u".qml"_qs));
    QObject* root = createReady(component, properties);
    auto* item = qobject_cast<QQuickItem*>(root);
    // A root that is not an item has no parent to own it yet, so it is deleted here; deleting null
    // does nothing.
    if (item == nullptr) {
        qCWarning(lcCardPanel).noquote() << "The view" << type << "did not load:" << component.errorString();
        delete root;
        return nullptr;
    }
    item->setParentItem(parent);
    return item;
}

CardPanel::CardPanel(const QString& type, const QVariantMap& properties, const LoadView& load,
                     const WindowCompositing* compositing)
    : m_window(std::make_unique<OverlayPanel>(true)), m_compositing(compositing)
{
    // Over the badge and the marks it stands by, which the overlays raise as they follow the text.
    m_window->setLayer(1);
    m_view = load(type, properties, m_window->contentItem());
    m_notification = notification_item::make(m_window->contentItem());
    if (m_notification)
        m_notification->setObjectName(u"cardNotification"_qs);
}

CardPanel::~CardPanel()
{
    // Members are destroyed after this body, so the items go before the window that holds them. An
    // item already gone has left a null QPointer.
    delete m_view;
    delete m_notification;
}

void CardPanel::announce(const QString& text)
{
    notification_item::show(m_notification, text);
}

void CardPanel::fit(const QRectF& anchor, const QList<PanelScreen>& screens)
{
    if (!m_view)
        return;
    const QSizeF size(m_view->implicitWidth(), m_view->implicitHeight());
    m_view->setSize(size);
    const QRectF frame(cardPanelOrigin(anchor, size, screens), size);
    if (frame == m_window->frame())
        return;
    m_window->setFrame(frame);
    // Without a compositing manager the see-through corners would show black: the window is cut to
    // the card's rounded surface (every card view draws one of this radius).
    m_window->cutToRoundedRect(QRectF(QPointF(), size), cornerRadius, m_compositing);
}

void CardPanel::fadeInFront()
{
    OverlayPanel* window = m_window.get();
    WindowFader::shared().fadeInRising(window, fadeIn, 0, [window] { window->orderFront(); });
}

void CardPanel::dismiss(std::unique_ptr<CardPanel> panel)
{
    if (!panel)
        return;
    WindowFader::shared().fadeOutAndDismiss(panel->m_window.get(), false, fadeOut);
    CardPanel* leaving = panel.release();
    // The panel goes 200 ms after the call, 100 ms past the end of the fade. The timer has no
    // context object, so the deletion does not hang on whoever dismissed the card.
    QTimer::singleShot(fadeOut + std::chrono::milliseconds(100), [leaving] { delete leaving; });
}

bool CardPanel::contains(QPointF point) const
{
    return m_window->isVisible() && m_window->frame().contains(point);
}
