#pragma once
// The image cell in the text: the room an image character takes in the layout (its frame from
// DraftImageCell) and its drawing: a rounded, dashed placeholder while the picture is not at hand,
// "Image not available" when the character stands for no image of a draft, and a ring while the
// image is selected in the focused view.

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

private:
    DraftTextView* m_view;
};
