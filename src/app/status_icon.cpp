/*
 * Works out what the status item should show and paints it. statusItemLook turns the update, setup
 * and note state into a badge and a label; drawStatusIcon paints the mark and that badge into an
 * image. Neither keeps any state, so a change of look or colour scheme needs a new image. Shapes
 * are laid out in 24 units and scaled to the wanted side.
 */
#include "app/status_icon.h"

#include "ui/palette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// In a 24-unit canvas: the mark's 18-unit square, the badge's 6-unit dot centred on the mark's
// right edge 2 units below its top, and the 9-unit hole around the dot.
constexpr QRectF statusMarkRect(2, 4, 18, 18);
constexpr QRectF statusDotRect(17, 3, 6, 6);
// Shares the dot's centre (20, 6); a radius of 4.5 against 3 leaves a gap of 1.5 units.
constexpr QRectF statusHoleRect(15.5, 1.5, 9, 9);
}  // namespace

StatusItemLook statusItemLook(bool updateAvailable, bool setupUnfinished, const std::optional<QString>& pendingNote,
                              bool seen)
{
    StatusItemLook look;
    // One badge at most, the first that applies: an available update hides unfinished setup. The
    // label below follows the same order but ignores `seen`.
    if (!seen) {
        if (updateAvailable)
            look.badge = StatusBadge::update;
        else if (setupUnfinished)
            look.badge = StatusBadge::setup;
        else if (pendingNote)
            look.badge = StatusBadge::updated;
    }
    if (updateAvailable)
        look.accessibleLabel = QCoreApplication::translate("StatusIcon", "Parlavent, update available");
    else if (setupUnfinished)
        look.accessibleLabel = QCoreApplication::translate("StatusIcon", "Parlavent, setup unfinished");
    else if (pendingNote)
        look.accessibleLabel = QCoreApplication::translate("StatusIcon", "Parlavent, updated to %1").arg(*pendingNote);
    else
        look.accessibleLabel = QStringLiteral("Parlavent");
    return look;
}

QImage drawStatusIcon(ColorScheme scheme, std::optional<StatusBadge> badge, int side, qreal devicePixelRatio)
{
    const int pixels = qRound(side * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image's pixel ratio already scales the painter, so only the step from 24 units to `side`
    // remains: side 24 at ratio 2 fills 48 pixels at scale 1.
    painter.scale(side / 24.0, side / 24.0);

    const QColor ink = paletteColor(PaletteToken::textPrimary).resolve(scheme);
    // The mark, tinted: drawn in black, then filled with the ink where it is drawn.
    {
        // A layer of its own keeps the composition modes below off the final image. Its ratio is
        // still 1, so it scales straight to pixels.
        QImage mark(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        mark.fill(Qt::transparent);
        QPainter markPainter(&mark);
        markPainter.setRenderHint(QPainter::Antialiasing);
        markPainter.scale(pixels / 24.0, pixels / 24.0);
        QSvgRenderer(QStringLiteral(":/icons/tray-mark.svg")).render(&markPainter, statusMarkRect);
        markPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        markPainter.fillRect(QRectF(0, 0, 24, 24), ink);
        if (badge == StatusBadge::updated) {
            // The dot stands free of the mark with a gap around it.
            markPainter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            markPainter.setBrush(Qt::black);
            markPainter.setPen(Qt::NoPen);
            markPainter.drawEllipse(statusHoleRect);
        }
        markPainter.end();
        // With its ratio set, a 48-pixel layer covers 24 units and matches the image once the
        // canvas scale is reset.
        mark.setDevicePixelRatio(devicePixelRatio);
        painter.save();
        painter.resetTransform();
        painter.drawImage(QPointF(0, 0), mark);
        painter.restore();
    }
    if (!badge)
        return image;
    switch (*badge) {
    case StatusBadge::update:
        painter.setPen(Qt::NoPen);
        painter.setBrush(paletteColor(PaletteToken::warning).resolve(scheme));
        painter.drawEllipse(statusDotRect);
        break;
    case StatusBadge::setup:
        painter.setPen(QPen(paletteColor(PaletteToken::accent).resolve(scheme), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles the outline: 4.5 units across plus 1.5 of pen gives the filled dot's
        // 6.
        painter.drawEllipse(statusDotRect.adjusted(0.75, 0.75, -0.75, -0.75));
        break;
    case StatusBadge::updated:
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(statusDotRect);
        break;
    }
    return image;
}
