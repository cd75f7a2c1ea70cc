#pragma once
// Where the text of one followed editor lies on screen. The accessibility interface offers text
// geometry by routes: the editor answers "AXBoundsForRange" itself (ranges), or its text is spread
// over static-text leaves that each answer it (leaves), or it answers text markers (markers, which
// AT-SPI does not have: that route never answers here). findRoute tries them in that order on one
// word and keeps the first that gives a plausible rectangle; every later rectangle is read by it.
// It also finds the visible part of the editor and the small controls around it.
//
// All rectangles are screen rectangles with the origin at the top left, as the accessibility port
// gives them. Offsets are UTF-16 units of the text the caller read. Main thread only.
//
// Where the port can ask without waiting (Accessibility::requestBoundsForRange), the rectangles of
// the ranges route and the checks of stillInPlace are asked so: a range not read yet answers none
// at once, as a pass cut short by its budget does, and its answers are kept as the synchronous
// reads are; once they are in, placesArrived tells the caller to draw again. Answers to a question
// asked before the places were forgotten or the text edited are dropped.

#include "capture/ax_attributes.h"
#include "common/clock.h"
#include "inline/shared_inline_checks.h"
#include "platform/accessibility.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QRectF>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class EditorGeometry : public QObject {
    Q_OBJECT
public:
    enum class Route { ranges, leaves, markers };
    static QString rawValue(Route route);
    static std::optional<Route> routeFrom(const QString& raw);

    struct Run {
        qint64 location = 0;
        qint64 length = 0;
        friend bool operator==(const Run&, const Run&) = default;
    };
    struct CaretSpot {
        QRectF rect;  // the unit before the caret
        std::optional<QFont> font;  // as large as the app draws it
        std::optional<QColor> colour;
    };

    // With `controlsMet` the controls found around the editor are kept there for its next sessions.
    EditorGeometry(Accessibility& accessibility, AXElement element, ControlsMet* controlsMet = nullptr);

    // Whether questions asked without waiting are still out.
    bool awaitsAnswers() const { return !m_asked.empty() || m_checksOut > 0; }

    std::optional<Route> route() const { return m_route; }
    // Tests the routes on the word at or before the caret; sets route. Without a frame or a word
    // it answers none and leaves route as it was. Where that word lies out of the editor's view,
    // words spread through the text are tried as well.
    std::optional<Route> findRoute(const QString& text, qint64 caret);
    // Whether the last findRoute that found none measured words of a line's size, all of them
    // out of the editor's view: the app's lines were not shown to be wrong.
    bool sampleOutOfView() const { return m_sampleOutOfView; }
    // One rectangle per line of the range, cut to `clip`; none when the range cannot be located
    // now, empty when there is nothing to draw.
    std::optional<std::vector<QRectF>> rects(qint64 location, qint64 length, const QString& text, const QRectF& clip);
    // Whether rects answers for the range without asking the app: its place is kept, or its
    // question is out already.
    bool answersAtOnce(qint64 location, qint64 length) const;
    // The range's rectangles as last read, also where an edit may have moved them since, cut to
    // `clip`; none when none were read. Asks the app nothing.
    std::optional<std::vector<QRectF>> keptRects(qint64 location, qint64 length, const QRectF& clip) const;
    std::optional<CaretSpot> caretSpot(qint64 location, const QString& text);
    // The part of the editor that its scroll areas and window leave visible.
    std::optional<QRectF> visibleFrame();
    // The controls and small elements on or next to the editor's frame.
    std::vector<QRectF> clipFrames();
    // The editor's frame.
    std::optional<QRectF> frame();

    // Frames and rectangles once read are kept until something can have moved them (every read is
    // a call to the app): forgetPlaces when the window moved or the field scrolled; textEdited
    // before the text changes at `span` drops the rectangles of the words it changed and has those
    // of the paragraphs it may have moved read again (a break typed or deleted can scroll: then all,
    // and the frames), drawn where they were until then.
    void forgetPlaces();
    void textEdited(const QString& oldText, qint64 location, qint64 removed, QStringView inserted);
    // Whether the field's frame and the first kept word still read where they were: one or two
    // reads that tell a scroll or a move no event told.
    bool stillInPlace(const QString& text);

    // One redraw reads the app for at most `budget` (a slow app's answers add up over many
    // rectangles): once it is spent, rects answers none for ranges it would have to read, and
    // passCut tells the caller to draw the rest at a later pass, from what this one kept.
    static constexpr std::chrono::milliseconds passBudget{200};
    void beginPass(const Clock& clock, std::chrono::milliseconds budget = passBudget);
    // Ends the pass; true when its budget cut it short.
    bool endPass();
    bool passCut() const { return m_passCut; }

    // The runs of units that are no blanks or line breaks inside (location, length) of the text.
    static std::vector<Run> wordRuns(qint64 location, qint64 length, QStringView text);
    // The words findRoute measures, the caret's first.
    static std::vector<Run> routeSamples(const std::vector<Run>& runs, qint64 caret);
    // The offsets of a Chromium editor's live text for the text read from it: a table only for an
    // element that answers "ChromeAXNodeId" and a text with a line feed.
    static TextSpace liveTextSpace(Accessibility& ax, const AXElement& element, const QString& text);
    // Drops empty and outsized rectangles and merges those of one line.
    static std::vector<QRectF> saneLineRects(const std::vector<QRectF>& rects);
    // Each rectangle cut to the clip, without those that vanish or are at most 1 point wide.
    static std::vector<QRectF> clipRects(const std::vector<QRectF>& rects, const QRectF& clip);

Q_SIGNALS:
    // Answers asked without waiting changed what rects or stillInPlace give (rectangles came in,
    // or a check found the field moved): the caller redraws. Several answers may come in a row;
    // the caller coalesces.
    void placesArrived();

private:
    struct Leaf {
        AXElement element;
        AXRange range;
    };
    struct ControlsRead {
        QRectF editor;
        std::vector<QRectF> controls;
    };
    struct Metrics {
        qreal ascent = 0;
        qreal descent = 0;
    };

    const TextSpace& textSpace(const QString& text);
    AXRange liveRange(AXRange range, const QString& text);
    std::optional<QRectF> boundsByRoute(Route route, AXRange range, const QString& text);
    std::optional<QRectF> leafBounds(AXRange range, const QString& text);
    void collectLeaves(const QString& text);
    std::optional<AXAttributedString> attributedText(AXRange range, const QString& text);
    std::optional<Metrics> runMetrics(const Run& run, const QString& text);
    // Whether runMetrics answers without asking the app.
    bool metricsKnown(const Run& run, const QString& text) const;
    void shiftFonts(const QString& oldText, qint64 location, qint64 removed, QStringView inserted);
    // The run's rectangle as read, its bottom moved to just under the baseline.
    QRectF underlineBox(const Run& run, QRectF rect, const QString& text);
    // Keeps the range's line rectangles made of its runs' boxes; the kept ones, not cut to a clip.
    const std::vector<QRectF>& keep(qint64 location, qint64 length, const QString& text, std::optional<QRectF> firstRun,
                                    const std::vector<QRectF>& runBoxes);
    // The run's font when this system has its family; with `generic`, also a generic family's
    // ("Monospace", "Sans", "Serif").
    std::optional<QFont> font(const std::optional<AXAttributedString>& string, bool generic = false);
    // The run's font at the size that fills its line's height.
    std::optional<QFont> fontInLine(const std::optional<AXAttributedString>& string, qreal lineHeight);
    std::vector<AXElement> clipAncestors();
    std::optional<QRectF> readVisibleFrame();
    std::vector<QRectF> findControls(const QRectF& editorFrame);
    // Asks the rectangles of the range's words without waiting; false when the port cannot.
    bool askRects(qint64 location, qint64 length, const QString& text);
    void rectAnswered(std::uint64_t generation, qint64 location, qint64 length, std::size_t run, const AXResult<QRectF>& answer,
                      const QString& text);
    // Asks the frame and the first kept word without waiting; false when the port cannot.
    bool askStillInPlace(const QString& text);
    void moved(std::uint64_t generation);

    Accessibility& m_ax;
    AXElement m_element;
    std::optional<Route> m_route;
    bool m_sampleOutOfView = false;
    std::vector<Leaf> m_leaves;
    std::optional<QString> m_leavesText;
    std::optional<std::vector<AXElement>> m_clips;
    std::optional<ControlsRead> m_controlsRead;
    ControlsMet* m_controlsMet = nullptr;
    std::optional<TextSpace> m_spaceRead;
    struct KeptRects {
        qint64 location = 0;
        qint64 length = 0;
        qint64 paragraphEnd = 0;  // the unit after the range's paragraph
        std::vector<QRectF> rects;  // not cut to a clip
        std::optional<QRectF> firstRun;  // as read, for stillInPlace
        bool stale = false;  // an edit may have moved it: read again, drawn meanwhile
    };
    const Clock* m_passClock = nullptr;
    std::chrono::milliseconds m_passEnds{0};
    bool m_passCut = false;
    std::optional<QRectF> m_frameKept;
    std::optional<QRectF> m_visibleKept;
    std::vector<KeptRects> m_rectsKept;
    QHash<QPair<qint64, qint64>, std::optional<Metrics>> m_fonts;
    // Whether each family the app named is installed here: asking the font database resolves the
    // name through fontconfig, which cost more than the rest of a refresh.
    QHash<QString, bool> m_families;
    std::optional<QString> m_fontsText;

    // Questions out to the app. The generation counts forgettings and edits: an answer to an
    // older one is dropped.
    struct Asked {
        qint64 location = 0;
        qint64 length = 0;
        std::vector<Run> runs;
        std::vector<std::optional<QRectF>> answers;
        std::size_t waiting = 0;
        bool failed = false;
    };
    std::vector<Asked> m_asked;
    // Questions answered whose runs' fonts are still to be read (by rects).
    struct Answered : Asked {
        QString text;
    };
    std::vector<Answered> m_answered;
    // Keeps the rectangles of the answered question, boxed to its runs' baselines.
    const std::vector<QRectF>& keepAnswered(const Asked& done, const QString& text);
    int m_checksOut = 0;
    std::uint64_t m_generation = 0;
    std::shared_ptr<EditorGeometry*> m_self = std::make_shared<EditorGeometry*>(this);
};
