#pragma once
// The draft view's document layout: paragraphs are laid out only when they are shown or asked
// about, so that opening a long draft, jumping to its middle or end, or a key anywhere in it costs
// what the paragraphs on screen cost. A paragraph not laid out yet has an estimated height (its
// length over the line width); its place is the sum of the heights before it, which the document
// keeps in its block tree (each block's line count holds its height in eighths of a pixel, the
// lowest bit set while it is an estimate), so finding a block by y or a y by block takes
// logarithmic time however many paragraphs the draft has.
//
// It honours what the draft's paragraphs use: left margin, first-line indent, top and bottom
// margins and the line height kinds, the document's margin and page width, and inline objects
// (through the handlers registered on it).

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

class DraftDocumentLayout final : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    explicit DraftDocumentLayout(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Whether the block is laid out for the current width.
    bool isLaidOut(const QTextBlock& block) const;
    // The block whose box holds y (document coordinates): the first above, the last below.
    QTextBlock blockAt(double y) const;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    static constexpr int unitsPerPixel = 8;
    // Lays the block out when it is not (or not for this width); true when its height changed.
    bool layOut(QTextBlock block) const;
    void setHeight(QTextBlock block, double height, bool estimated) const;
    double estimatedHeight(const QTextBlock& block) const;
    double top(const QTextBlock& block) const;
    // Puts the block's layout at the block's top; gives that top.
    double place(const QTextBlock& block) const;
    double height(const QTextBlock& block) const;
    double lineWidth(const QTextBlockFormat& format, bool first) const;
    double textWidth() const;
    double margin() const;
    // The size changed outside documentChanged (a block laid out as it showed): told once, soon.
    void sizeChangedLater() const;

    double m_pageWidth = -1;
    double m_lineSpacing = 0;
    double m_averageCharacter = 0;
    mutable bool m_sizeChangePending = false;
};
