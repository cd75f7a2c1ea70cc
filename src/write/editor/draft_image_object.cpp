#include "write/editor/draft_image_object.h"

#include "ui/palette.h"
#include "ui/symbol_image_provider.h"
#include "ui/typography.h"
#include "write/editor/draft_image_attachment.h"
#include "write/editor/draft_style.h"
#include "write/editor/draft_text_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

DraftImageObject::DraftImageObject(DraftTextView* view) : QObject(view), m_view(view) {}

QSizeF DraftImageObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const auto attachment = DraftImageAttachment::from(format).value_or(DraftImageAttachment{});
    const double width =
        document->textWidth() > 0 ? document->textWidth() - 2 * document->documentMargin() : DraftImageCell::widthCap;
    return DraftImageCell::cellFrame(attachment, width, 0).size();
}

void DraftImageObject::drawObject(QPainter* painter, const QRectF& frame, QTextDocument*, int position, const QTextFormat& format)
{
    const auto attachment = DraftImageAttachment::from(format).value_or(DraftImageAttachment{});
    const ColorScheme scheme = m_view->colorScheme();
    const QRectF area = frame.adjusted(0, DraftImageCell::spaceAbove, 0, -DraftImageCell::spaceBelow);
    QPainterPath outline;
    outline.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outline, paletteColor(PaletteToken::sectionFill).resolve(scheme));
    QPen dashed(paletteColor(PaletteToken::controlBorder).resolve(scheme), 1);
    dashed.setDashPattern({4, 3});
    painter->strokePath(outline, dashed);
    // Without the images model the picture is never at hand: an image without an entry, a
    // draft or a size is unavailable, any other is loading (an empty dashed frame).
    const bool available = attachment.entry && attachment.draftID && attachment.entry->width >= 1;
    if (!available) {
        // The placeholder stack: the "photo" symbol, 8 apart, the message; centred together.
        const QColor muted = paletteColor(PaletteToken::textTertiary).resolve(scheme);
        const QString message = DraftTextView::tr("Image not available");
        const QFont font = systemFont(12.5);
        const QFontMetricsF metrics(font);
        const QSizeF messageSize(metrics.horizontalAdvance(message), metrics.height());
        const double iconSize = 16;
        double top = area.center().y() - (iconSize + 8 + messageSize.height()) / 2;
        const QImage icon =
            SymbolImageProvider::render(QStringLiteral("photo"), muted, 400, QSize(int(iconSize * 2), int(iconSize * 2)));
        if (!icon.isNull())
            painter->drawImage(QRectF(area.center().x() - iconSize / 2, top, iconSize, iconSize), icon);
        top += iconSize + 8;
        painter->setPen(muted);
        painter->setFont(font);
        painter->drawText(QRectF(area.center().x() - messageSize.width() / 2, top, messageSize.width(), messageSize.height()),
                          Qt::AlignCenter, message);
    }
    const QTextCursor cursor = m_view->textCursor();
    if (m_view->hasFocus() && cursor.selectionStart() <= position && position < cursor.selectionEnd()) {
        painter->strokePath(outline, QPen(DraftStyle::insertionPointColor().resolve(scheme), 2));
    }
    painter->restore();
}
