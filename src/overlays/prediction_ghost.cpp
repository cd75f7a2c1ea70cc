#include "overlays/prediction_ghost.h"

#include "common/logging.h"
#include "overlays/overlay_panel.h"
#include "ui/qml_engine.h"

#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQuickItem>

PARLAVENT_LOGGER(lcPredictionGhost, "InlineAssistant")

PredictionGhost::PredictionGhost() : m_panel(std::make_unique<OverlayPanel>(false))
{
    m_panel->setTitle(QCoreApplication::translate("PredictionGhost", "Parlavent prediction"));
    m_panel->setColor(Qt::transparent);
    QQmlComponent component(&sharedQmlEngine());
    // Never read out as a field of its own: the prediction is announced when it shows.
    component.setData("import QtQuick\nText { textFormat: Text.PlainText; elide: Text.ElideNone; clip: true;"
                      " Accessible.ignored: true }\n",
                      QUrl(u"qrc:/overlays/PredictionGhost.qml"_qs));
    m_label = qobject_cast<QQuickItem*>(component.isReady() ? component.create() : nullptr);
    if (m_label == nullptr) {
        qCWarning(lcPredictionGhost).noquote() << "The ghost text did not load:" << component.errorString();
        return;
    }
    keepSharedQmlEngine(m_label);
    m_label->setParentItem(m_panel->contentItem());
    m_fade = new QPropertyAnimation(m_panel.get(), "opacity", m_panel.get());
    m_fade->setDuration(int(fadeIn.count()));
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
}

PredictionGhost::~PredictionGhost()
{
    delete m_label;
}

void PredictionGhost::show(const QString& text, const QFont& font, const QColor& colour, const QRectF& frame)
{
    if (m_label == nullptr)
        return;
    m_label->setProperty("text", text);
    m_label->setProperty("font", font);
    m_label->setProperty("color", colour);
    const qreal labelHeight = m_label->implicitHeight();
    m_label->setPosition(QPointF(0, (frame.height() - labelHeight) / 2));
    m_label->setSize(QSizeF(frame.width(), labelHeight));
    m_panel->setFrame(frame);
    if (m_panel->isVisible())
        return;
    m_panel->setOpacity(0);
    m_panel->orderFront();
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->start();
}

void PredictionGhost::hide()
{
    if (m_fade)
        m_fade->stop();
    m_panel->hide();
}

bool PredictionGhost::isVisible() const
{
    return m_panel->isVisible();
}
