/*
 * Reserves room in the text layout for an image character and paints what belongs there. Both
 * steps read the attachment back from the character's format and take their geometry from
 * DraftImageCell, so the space kept and the area painted agree. Painting works through a chain of
 * cases: no entry, no size, no images model, then whatever the model returns. The model gets a
 * callback that repaints the viewport, so a picture that is not there yet can show in a later
 * paint.
 */
#include "write/editor/draft_image_object.h"

#include "ui/palette.h"
#include "ui/symbol_image_provider.h"
#include "ui/typography.h"
#include "write/draft_images.h"
#include "write/editor/draft_image_attachment.h"
#include "write/editor/draft_style.h"
#include "write/editor/draft_text_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextDocument>
#include <QWindow>

#include <cmath>

DraftImageObject::DraftImageObject(DraftTextView* view) : QObject(view), m_view(view) {}

QSizeF DraftImageObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const auto attachment = DraftImageAttachment::from(format).value_or(DraftImageAttachment{});
    // The text width is not positive while the document has none set. Otherwise the margin comes
    // off both sides: 700 wide with a margin of 4 leaves 692.
    const double width =
        document->textWidth() > 0 ? document->textWidth() - 2 * document->documentMargin() : DraftImageCell::widthCap;
    return DraftImageCell::cellFrame(attachment, width, 0).size();
}

namespace {

const QString tryAgainLabel()
{
    return DraftTextView::tr("Try Again");
}

}  // namespace

QSizeF DraftImageObject::tryAgainSize()
{
    // Must stay the font drawPlaceholder sets for the label, or the button no longer fits it. An
    // advance of 52.4 gives round(72.4), so 72.
    const QFontMetricsF metrics(systemFont(12, QFont::Medium));
    return {std::round(metrics.horizontalAdvance(tryAgainLabel()) + 20), 24};
}

void DraftImageObject::drawPlaceholder(QPainter& painter, const QString& message, const QColor& colour, bool showButton,
                                       bool showIcon, const QRectF& rect, ColorScheme scheme)
{
    const double iconSize = 16;
    const QColor muted = paletteColor(PaletteToken::textTertiary).resolve(scheme);
    const QImage icon = showIcon
        ? SymbolImageProvider::render(QStringLiteral("photo"), muted, 400, QSize(int(iconSize * 2), int(iconSize * 2)))
        : QImage();
    const QFont font = systemFont(12.5);
    const QFontMetricsF metrics(font);
    const QSizeF messageSize(metrics.horizontalAdvance(message), metrics.height());
    // A default QSizeF has a height of -1, so the height is added only when the button shows.
    const QSizeF button = showButton ? tryAgainSize() : QSizeF();
    // Without an icon the stack still counts the 8 points below where it would be.
    const double iconPart = icon.isNull() ? 8 : iconSize + 8;
    const double buttonPart = showButton ? 8 + button.height() : 0;
    // With the icon, a message 15 high and the button, the stack is 24 + 15 + 32 = 71 high and
    // starts 35.5 above the centre.
    double top = rect.center().y() - (iconPart + messageSize.height() + buttonPart) / 2;
    if (!icon.isNull()) {
        painter.drawImage(QRectF(rect.center().x() - iconSize / 2, top, iconSize, iconSize), icon);
        top += iconSize + 8;
    }
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(QRectF(rect.center().x() - messageSize.width() / 2, top, messageSize.width(), messageSize.height()),
                     Qt::AlignCenter, message);
    if (!showButton)
        return;
    const QRectF frame(rect.center().x() - button.width() / 2, top + messageSize.height() + 8, button.width(), button.height());
    QPainterPath shape;
    shape.addRoundedRect(frame, 6, 6);
    painter.fillPath(shape, paletteColor(PaletteToken::controlFill).resolve(scheme));
    painter.strokePath(shape, QPen(paletteColor(PaletteToken::controlBorder).resolve(scheme), 1));
    painter.setPen(paletteColor(PaletteToken::textPrimary).resolve(scheme));
    painter.setFont(systemFont(12, QFont::Medium));
    painter.drawText(frame, Qt::AlignCenter, tryAgainLabel());
}

void DraftImageObject::drawObject(QPainter* painter, const QRectF& frame, QTextDocument*, int position, const QTextFormat& format)
{
    const auto attachment = DraftImageAttachment::from(format).value_or(DraftImageAttachment{});
    const ColorScheme scheme = m_view->colorScheme();
    const QRectF area = frame.adjusted(0, DraftImageCell::spaceAbove, 0, -DraftImageCell::spaceBelow);
    QPainterPath outline;
    // Half a point in on each side, so that a stroke 1 wide lies within the area instead of
    // straddling its edge.
    outline.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor muted = paletteColor(PaletteToken::textTertiary).resolve(scheme);
    const auto placeholderFrame = [&] {
        painter->fillPath(outline, paletteColor(PaletteToken::sectionFill).resolve(scheme));
        QPen dashed(paletteColor(PaletteToken::controlBorder).resolve(scheme), 1);
        dashed.setDashPattern({4, 3});
        painter->strokePath(outline, dashed);
    };
    DraftImagesModel* images = m_view->images;
    const auto& entry = attachment.entry;
    // The model is asked by entry and draft together, so without either there is nothing to look
    // up.
    if (!entry || !attachment.draftID) {
        placeholderFrame();
        drawPlaceholder(*painter, DraftTextView::tr("Image not available"), muted, false, true, area, scheme);
    } else if (entry->width < 1) {
        placeholderFrame();
        // While the view still fetches it, the frame stays empty.
        if (!images || !images->isPreparing(entry->id, *attachment.draftID))
            drawPlaceholder(*painter, DraftTextView::tr("Image not available"), muted, false, true, area, scheme);
    } else if (!images) {
        placeholderFrame();
    } else {
        // Until the view has a native window, a scale of 2 is assumed. Rounding up keeps the
        // request from falling short of the frame: 480.5 at 1.5 is 720.75, so 721 pixels.
        const qreal scale = m_view->window() && m_view->window()->windowHandle() ? m_view->devicePixelRatioF() : 2.0;
        const auto pixels = qint64(std::ceil(frame.width() * scale));
        // The callback may run after the view is gone; the guarded pointer is null by then and
        // nothing happens.
        const QPointer<DraftTextView> view(m_view);
        const DraftImagesModel::Display shown =
            images->image(entry->id, *attachment.draftID, entry->width, entry->height, pixels, [view] {
                if (view)
                    view->viewport()->update();
            });
        if (shown.image) {
            const bool unsent = images->isUnsent(entry->id, *attachment.draftID);
            // The inner save confines the clip and the opacity to the picture, so the border and
            // the message over it are drawn at full strength.
            painter->save();
            painter->setClipPath(outline);
            painter->setOpacity(unsent ? 0.45 : 1.0);
            painter->drawImage(area, *shown.image);
            painter->restore();
            painter->strokePath(outline, QPen(paletteColor(PaletteToken::controlBorder).resolve(scheme), 1));
            // Being unsent only fades the picture; the message also needs an upload known to the
            // model. The button is just painted: a press on the image character goes to the view's
            // clickImage, which retries.
            if (unsent && images->upload(entry->id, *attachment.draftID)) {
                drawPlaceholder(*painter, DraftTextView::tr("Didn’t upload."),
                                paletteColor(PaletteToken::textPrimary).resolve(scheme), true, false, area, scheme);
            }
        } else {
            placeholderFrame();
            if (shown.failed)
                drawPlaceholder(*painter, DraftTextView::tr("Image not loaded"), muted, true, true, area, scheme);
        }
    }
    // The ring of a selected image, only in the focused view.
    const QTextCursor cursor = m_view->textCursor();
    // The selection's end is exclusive: the image at 7 has its ring with 7 to 8 selected, but not
    // with a bare caret at 7. For a single selected image the view makes its own highlight
    // transparent, which leaves this ring as the sign.
    if (m_view->hasFocus() && cursor.selectionStart() <= position && position < cursor.selectionEnd())
        painter->strokePath(outline, QPen(paletteColor(PaletteToken::accent).resolve(scheme), 2));
    painter->restore();
}
