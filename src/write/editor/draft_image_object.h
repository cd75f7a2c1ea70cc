#pragma once
// The image cell in the text: the room an image character takes in the layout (its frame from
// DraftImageCell) and its drawing: the picture with rounded corners from the images model, faded
// until the account holds it ("Didn’t upload." with Try Again when it refused it); a dashed
// placeholder while it loads or is fetched, "Image not loaded" with Try Again when loading failed,
// "Image not available" when the character stands for no image; a ring while it is selected in
// the focused view.

#include "platform/appearance.h"

#include <QObject>
#include <QTextObjectInterface>

class DraftTextView;

class DraftImageObject final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit DraftImageObject(DraftTextView* view);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& frame, QTextDocument* document, int position,
                    const QTextFormat& format) override;

    // The "Try Again" button: its label's width in 12-point medium type plus 20, by 24.
    static QSizeF tryAgainSize();
    // A symbol (when `showIcon`), the message and the button (when `showButton`), 8 apart,
    // centred together in `rect`.
    static void drawPlaceholder(QPainter& painter, const QString& message, const QColor& colour, bool showButton, bool showIcon,
                                const QRectF& rect, ColorScheme scheme);

private:
    DraftTextView* m_view;
};
