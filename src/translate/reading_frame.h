#pragma once
// Where floating reading panels go and how large they are: the size shared by all apps, the spot
// remembered per app, and the formulas that clamp, place and save them. Coordinates are Qt's
// (origin at the top left, y growing downwards) in device-independent pixels.

#include "common/json.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <utility>

class InlineSettings;
class Screens;

struct ReadingSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const ReadingSize&, const ReadingSize&) = default;
};

// Where a panel was left on one screen: fractions of the screen's visible frame from its left
// edge to the panel's left edge and from its top edge to the panel's top edge.
struct ReadingSpot {
    quint32 display = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const ReadingSpot&, const ReadingSpot&) = default;
};

void to_json(Json& json, const ReadingSize& size);
void from_json(const Json& json, ReadingSize& size);
void to_json(Json& json, const ReadingSpot& spot);
void from_json(const Json& json, ReadingSpot& spot);

namespace reading_frame {

inline constexpr double minimumWidth = 300;
inline constexpr double minimumHeight = 200;
inline constexpr double defaultWidth = 440;
inline constexpr double defaultHeight = 520;

// A screen's number: a 32-bit hash of its Qt name, the same in every process.
quint32 screenNumber(const QString& screenName);

// min(max(value, lower), max(two thirds of the visible dimension, lower)).
double clampedDimension(double value, double lower, double visible);
// The width and most height of a new panel: the stored size, else the default, clamped to the
// bounds (the main screen's visible frame).
QSizeF initialSize(const std::optional<ReadingSize>& stored, const QRectF& bounds);
// The default size, at most two thirds of the bounds and at least the minimum.
QSizeF resetSize(const QRectF& bounds);
// The size during a resize drag: the start frame grown by the pointer's movement on the axes the
// drag changes (dragging down makes the panel taller), the others kept, then clamped.
QSizeF resizedSize(QSizeF current, const QRectF& startFrame, QPointF movement, bool changesWidth, bool changesHeight,
                   const QRectF& bounds);
// The top-left corner of a panel of `size` put at `spot` on a screen with visible frame
// `visible`, kept inside it (the top and left edges win on a screen too small for the panel).
QPointF placedOrigin(const ReadingSpot& spot, QSizeF size, const QRectF& visible);
// The spot of a panel's frame on a screen, each fraction clamped to 0…1 (a plain difference on a
// dimension of 1 or less).
ReadingSpot savedSpot(quint32 display, const QRectF& panel, const QRectF& visible);

}  // namespace reading_frame

// The floating panel a reading frame sizes and places, as its presenter shows it.
class ReadingPanel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QRectF frame() const = 0;
    virtual void setFrame(const QRectF& frame) = 0;
    // The name of the screen the panel is on; none when it is on none.
    virtual std::optional<QString> screenName() const = 0;
    // Fits the panel to its content, at most `maxHeight` high, its top edge held and the panel
    // kept on its screen.
    virtual void fitToContent(double maxHeight) = 0;
    // The default placement, beside the anchor rectangle.
    virtual void placeBeside(const std::optional<QRectF>& anchor) = 0;
};

// The size of one open reading panel and its place: where the user last put it for the same
// app, and how large they last made any. A frame serves one panel and is never reused.
class ReadingFrame final : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double maxHeight READ maxHeight WRITE setMaxHeight NOTIFY maxHeightChanged)

public:
    // Sized from the remembered size, clamped to the main screen.
    ReadingFrame(std::optional<QString> bundleID, InlineSettings& settings, const Screens& screens, QObject* parent = nullptr);

    double width() const { return m_width; }
    void setWidth(double width);
    double maxHeight() const { return m_maxHeight; }
    void setMaxHeight(double maxHeight);

    ReadingPanel* panel() const { return m_panel; }
    void setPanel(ReadingPanel* panel) { m_panel = panel; }
    const std::optional<QString>& bundleID() const { return m_bundleID; }
    // The pointer location and the panel's frame when the current drag began.
    const std::optional<std::pair<QPointF, QRectF>>& start() const { return m_start; }

    // Puts the panel where the user left it for this app, else beside the anchor.
    void place(const std::optional<QRectF>& anchor);
    // A move drag of the header band begins (mouse down).
    Q_INVOKABLE void beginMove();
    // Saves the panel's place for this app when a move drag ends.
    Q_INVOKABLE void saveSpot();
    // Each pointer movement of a resize drag: an edge changes one dimension, the corner both.
    Q_INVOKABLE void resize(bool changesWidth, bool changesHeight);
    Q_INVOKABLE void endResize();
    // Back to the default size; the remembered size is forgotten.
    Q_INVOKABLE void resetSize();

Q_SIGNALS:
    void widthChanged();
    void maxHeightChanged();

private:
    void recordStart();
    void setSize(QSizeF size);
    std::optional<QRectF> panelScreenVisibleFrame() const;

    double m_width = 0;
    double m_maxHeight = 0;
    QPointer<ReadingPanel> m_panel;
    std::optional<QString> m_bundleID;
    InlineSettings& m_settings;
    const Screens& m_screens;
    std::optional<std::pair<QPointF, QRectF>> m_start;
};
