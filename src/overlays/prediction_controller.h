#pragma once
// Next-word predictions after the caret of the followed field: after a space at the end of a line
// of three or more words and a pause of one second, the AI service is asked for a continuation of
// the line, which shows as faint ghost text right of the caret, in the field's font. While it
// shows, Tab writes its next word into the field, Shift+Tab all of it, Alt+Tab hides it and sends
// a real Tab, Esc throws it away (PredictionKeyTap). Typing its letters shrinks it; typing
// anything else discards it. Three discards in a row quiet it for ten minutes in the field, two
// Esc presses turn it off there; both last as long as the field's editor session.

#include "common/task_scope.h"
#include "inline/editor_geometry.h"
#include "model/prediction.h"
#include "overlays/prediction_environment.h"
#include "overlays/prediction_key_tap.h"
#include "platform/accessibility.h"
#include "ui/panel_placement.h"

#include <QColor>
#include <QFont>
#include <QObject>

#include <chrono>
#include <optional>

class Clock;
class InlineSettings;

// The followed field as the controller reads it after each change.
struct PredictionField {
    const void* session = nullptr;  // the editor session: a new one resets the counters
    QString text;
    std::optional<AXRange> caret;
    QString appID;
    bool oversized = false;
    bool clientRefused = false;  // the service refused this version of the app
    bool composing = false;  // an input method is composing in the field
};

// Where the ghost text is drawn.
class PredictionView {
public:
    virtual ~PredictionView() = default;
    // Shows the text at the frame (screen points) in the font and colour, fading in when it was
    // hidden.
    virtual void show(const QString& text, const QFont& font, const QColor& colour, const QRectF& frame) = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
};

struct PredictionServices {
    InlineSettings& settings;
    Clock& clock;
    KeyTap& keys;
    PredictionView& view;
    PredictionEnvironment& environment;
};

class PredictionController : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds typingPause{1000};
    static constexpr std::chrono::milliseconds replyLimit{2500};
    static constexpr std::chrono::seconds quietFor{600};
    static constexpr int discardsBeforeQuiet = 3;
    static constexpr int escapesBeforeOff = 2;

    explicit PredictionController(PredictionServices services);
    ~PredictionController() override;

    // The followed field after each change it reports.
    void update(const PredictionField& field);
    // Removes the prediction; `dismissed` when the user discarded it (it counts toward a pause).
    void hide(bool dismissed);
    // False when the key is not the prediction's after all and goes on to the app.
    bool handleKey(PredictionKeyTap::Key key);
    // The badge's note: the pause's end, or that predictions are off in the field.
    std::optional<QString> quietNote() const;

    // What shows: the text before the caret when shown, the whole prediction, the part left.
    struct Shown {
        QString base;
        QString full;
        QString rest;
    };
    const std::optional<Shown>& shown() const { return m_shown; }
    int escapes() const { return m_escapes; }
    void setEscapes(int escapes) { m_escapes = escapes; }

    // The whole text when it fits the room; else its words from the start while they fit, trimmed.
    static QString fitText(const QString& text, const QFont& font, qreal room);
    // The font of the ghost text at the caret spot: the field's, else the system's at the size its
    // line's height suggests.
    static QFont ghostFont(const EditorGeometry::CaretSpot& spot);
    // The spot the accessibility port reads (the screen's pixels) in screen points, its font with
    // it: under a scale factor the ghost is placed and sized in points.
    static EditorGeometry::CaretSpot spotInPoints(EditorGeometry::CaretSpot spot, const QList<PanelScreen>& screens);
    // The ghost colour for the field's text colour (light text: light ghost), or for the desktop's
    // appearance when the colour is not known.
    static QColor ghostColour(const std::optional<QColor>& textColour, bool darkAppearance);

Q_SIGNALS:
    // The pause or the switch-off in the field begins: the badge shows its note.
    void quieted();

private:
    bool gatesPass(const PredictionField& field) const;
    // Quiet after too many dropped predictions in a row.
    bool isQuiet() const;
    QCoro::Task<> askAfterPause(std::chrono::milliseconds waitEnds, QString line, QString before, qint64 generation,
                                std::stop_token token);
    bool draw(const QString& text, qint64 caret, const QString& sessionText);
    void writeDone(bool written, const void* session);

    PredictionServices m_services;
    PredictionKeyTap m_keys;
    std::optional<PredictionField> m_field;
    std::optional<std::chrono::milliseconds> m_waitEnds;
    qint64 m_asking = 0;
    std::optional<Shown> m_shown;
    int m_dropped = 0;
    int m_escapes = 0;
    std::optional<std::chrono::milliseconds> m_quietEnds;  // on the continuous clock, which a date set back does not move
    // Units our writes inserted since the field was last read.
    qint64 m_writtenUnread = 0;
    bool m_writing = false;
    std::optional<PredictionKeyTap::Key> m_heldKey;
    struct Seen {
        QString text;
        std::optional<qint64> caret;
    };
    std::optional<Seen> m_seen;
    // Last, so that its tasks end before the rest.
    TaskScope m_pending;
    TaskScope m_writes;
};
