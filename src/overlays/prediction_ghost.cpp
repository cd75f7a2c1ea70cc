/*
 * Draws one line of suggested text in an overlay panel and fades it in when it first appears. The
 * constructor makes the panel, the text item and the fade once; show() then restyles, places and
 * reveals them, and hide() stops the fade and the panel. Each show() asks afresh whether a
 * compositor is active: if so the text item paints the glyphs, otherwise the item is hidden and a
 * solid panel is cut to their shape. m_cut carries that choice to the next show(), which has to
 * lift an old mask.
 */
#include "overlays/prediction_ghost.h"

#include "common/logging.h"
#include "overlays/overlay_panel.h"
#include "platform/window_compositing.h"
#include "ui/qml_engine.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQuickItem>

PARLAVENT_LOGGER(lcPredictionGhost, "InlineAssistant")

PredictionGhost::PredictionGhost(const WindowCompositing* compositing)
    : m_compositing(compositing), m_panel(std::make_unique<OverlayPanel>(false))
{
    m_panel->setTitle(QCoreApplication::translate("PredictionGhost", "Parlavent prediction"));
    QQmlComponent component(&sharedQmlEngine());
    // Never read out as a field of its own: the prediction is announced when it shows.
    component.setData("import QtQuick\nText { textFormat: Text.PlainText; elide: Text.ElideNone; clip: true;"
                      " Accessible.ignored: true }\n",
                      QUrl(u"qrc:/overlays/PredictionGhost.qml"_qs));
    m_label = qobject_cast<QQuickItem*>(component.isReady() ? component.create() : nullptr);
    // Leaving here keeps m_label and m_fade null, so show() returns at once and hide() has to test
    // m_fade before stopping it.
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
    // setParentItem() makes the panel only the visual parent, not the owner. The item is deleted
    // here, while the panel still exists.
    delete m_label;
}

QColor PredictionGhost::solidColour(const QColor& colour)
{
    // The light ghost stands on dark text's opposite, a dark background; the dark one on a light.
    const QColor rgb = colour.toRgb();
    // A grey of 0.4 at half opacity counts as dark, so it is laid over white: 0.4 * 0.5 + 1 * 0.5
    // gives 0.7.
    const double below = rgb.lightnessF() > 0.5 ? 0 : 1;
    const double alpha = rgb.alphaF();
    const auto over = [&](double channel) { return channel * alpha + below * (1 - alpha); };
    return QColor::fromRgbF(float(over(rgb.redF())), float(over(rgb.greenF())), float(over(rgb.blueF())));
}

QRegion PredictionGhost::glyphPixels(const QString& text, const QFont& font, const QSizeF& size, qreal top, qreal ratio)
{
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // From here the painter takes points and the image holds device pixels, so text and mask share
    // the window's density.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(crisp);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, top + QFontMetricsF(crisp).ascent()), text);
    painter.end();
    return QRegion(QBitmap::fromImage(image.createAlphaMask()));
}

void PredictionGhost::show(const QString& text, const QFont& font, const QColor& colour, const QRectF& frame)
{
    if (m_label == nullptr)
        return;
    m_label->setProperty("text", text);
    m_label->setProperty("font", font);
    m_label->setProperty("color", colour);
    const qreal labelHeight = m_label->implicitHeight();
    const qreal top = (frame.height() - labelHeight) / 2;
    m_label->setPosition(QPointF(0, top));
    m_label->setSize(QSizeF(frame.width(), labelHeight));
    const bool cut = m_compositing == nullptr || !m_compositing->isActive();
    m_label->setVisible(!cut);
    m_panel->setColor(cut ? solidColour(colour) : QColor(Qt::transparent));
    m_panel->setFrame(frame);
    // Read before orderFront(), so that new text in a ghost already showing replaces the old
    // without a second fade.
    const bool shown = m_panel->isVisible();
    if (!shown) {
        m_panel->setOpacity(0);
        m_panel->orderFront();
    }
    if (cut)
        m_panel->cutToPixels(glyphPixels(text, font, m_panel->frame().size(), top, m_panel->devicePixelRatio()), m_compositing);
    else if (m_cut)
        m_panel->setMask(QRegion());
    m_cut = cut;
    if (shown)
        return;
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
