#pragma once
// The Write window's panes come and go in 0.2 s: the sidebar slides in from the leading edge, the
// review column from the trailing edge, and the banners shrink to what they still show. Entering
// decelerates, leaving accelerates. The banners grow at once: a banner that comes is drawn whole
// from its first frame, never cut by a view still growing. A hidden pane is hidden for real once
// it has slid out. Main thread only.

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

class QQuickWidget;

class PaneSlide final : public QObject {
    Q_OBJECT
public:
    static constexpr int duration = 200;  // milliseconds
    enum class Edge { leading, trailing, bottom };

    // Animates `pane`'s fixed width (leading, trailing) or height (bottom) up to `size`.
    PaneSlide(QQuickWidget* pane, Edge edge, int size);

    static QEasingCurve curve(bool entering);

    bool isShown() const { return m_shown; }
    void setShown(bool shown);
    // The full size changed (the banners' content): moves to it while shown.
    void setSize(int size);

private:
    void moveTo(int target);
    void place(int size);

    QPointer<QQuickWidget> m_pane;
    Edge m_edge;
    int m_size;
    bool m_shown = false;
    QVariantAnimation m_animation;
};
