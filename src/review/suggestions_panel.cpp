#include "review/suggestions_panel.h"

#include "ui/hidden_window_release.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QPainterPath>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegion>

SuggestionsPanel::SuggestionsPanel(QWindow* parent) : PanelWindow(parent)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setColor(Qt::transparent);
    setGeometry(0, 0, 400, 300);
}

namespace {
// QWindow's own bound for an unlimited size (its constant is private).
constexpr int panelSizeMax = (1 << 24) - 1;
}  // namespace

QQuickItem* SuggestionsPanel::hostView(QQmlEngine& engine, const QString& module, const QString& type,
                                       const QVariantMap& properties, QString& error)
{
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import %1\n%2 {}\n").arg(module, type).toUtf8(),
                      QUrl(QStringLiteral("qrc:/review/%1Panel.qml").arg(type)));
    // Qt 6.4 crashes creating a component that did not load: ask first.
    QObject* root = createReady(component, properties);
    auto* view = qobject_cast<QQuickItem*>(root);
    if (!view) {
        error = component.errorString();
        delete root;
        return nullptr;
    }
    view->setParentItem(contentItem());
    view->setParent(this);
    return view;
}

void SuggestionsPanel::leave(std::chrono::milliseconds fade)
{
    // Each showing gets a new panel: what this one held goes back to the system once it has gone.
    if (isVisible())
        connect(this, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible) {
                deleteLater();
                HiddenWindowRelease::returnFreedMemorySoon();
            }
        });
    else
        deleteLater();
    WindowFader::shared().fadeOutAndDismiss(this, true, fade);
}

void SuggestionsPanel::setResizable(bool resizable)
{
    m_resizable = resizable;
    setMinimumSize(resizable ? QSize() : size());
    setMaximumSize(resizable ? QSize(panelSizeMax, panelSizeMax) : size());
}

void SuggestionsPanel::setContentSize(QSize size)
{
    if (!m_resizable) {
        // Unpinned first: the new size may lie outside the old bounds.
        setMinimumSize(QSize());
        setMaximumSize(QSize(panelSizeMax, panelSizeMax));
    }
    resize(size);
    if (!m_resizable) {
        setMinimumSize(size);
        setMaximumSize(size);
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), cornerRadius, cornerRadius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}
