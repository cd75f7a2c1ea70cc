#include "inline/editor_geometry.h"

#include "support/common/manual_clock.h"
#include "support/platform/simulated_desktop.h"

#include <gtest/gtest.h>

namespace {

// Text at (110, 140); the simulated grid makes every unit 8 points wide and every line 16 high.
struct GeometryFixture {
    explicit GeometryFixture(const QString& text)
        : app(desktop.addApp(501, u"Notes"_qs)), window(desktop.addWindow(app, u"Draft"_qs, {100, 100, 800, 600})),
          field(desktop.addTextArea(window, text, {110, 140, 400, 300})), geometry(desktop, field.element())
    {
    }
    SimulatedDesktop desktop;
    SimulatedElement& app;
    SimulatedElement& window;
    SimulatedElement& field;
    EditorGeometry geometry;
};

const QRectF noClip(-1e6, -1e6, 2e6, 2e6);

}  // namespace

TEST(EditorGeometry, WordRunsAreTheStretchesBetweenBlanks)
{
    using Run = EditorGeometry::Run;
    EXPECT_EQ(EditorGeometry::wordRuns(0, 100, u"  Hi there\u00a0you\n"), (std::vector<Run>{{2, 2}, {5, 5}, {11, 3}}));
    EXPECT_EQ(EditorGeometry::wordRuns(3, 4, u"Hello world"), (std::vector<Run>{{3, 2}, {6, 1}}));
    EXPECT_TRUE(EditorGeometry::wordRuns(5, -2, u"Hello").empty());
}

TEST(EditorGeometry, LineRectanglesDropOutsizedRunsMergeOneLineAndClip)
{
    const std::vector<QRectF> runs{{0, 0, 10, 16}, {12, 1, 10, 16}, {0, 16, 10, 16}, {30, 0, 10, 40}, {0, 0, 0, 16}};
    EXPECT_EQ(EditorGeometry::saneLineRects(runs), (std::vector<QRectF>{{0, 0, 22, 17}, {0, 16, 10, 16}}));
    EXPECT_TRUE(EditorGeometry::saneLineRects({}).empty());
    EXPECT_EQ(EditorGeometry::clipRects({{0, 0, 10, 10}, {20, 0, 10, 10}, {9, 0, 10, 10}}, QRectF(0, 0, 10.5, 10)),
              (std::vector<QRectF>{{0, 0, 10, 10}, {9, 0, 1.5, 10}}));
}

TEST(EditorGeometry, TheRangesRouteGivesOneRectanglePerLine)
{
    GeometryFixture fixture(u"Hello big\nworld"_qs);
    EXPECT_EQ(fixture.geometry.rects(0, 5, fixture.field.text(), noClip), std::nullopt);  // no route yet
    EXPECT_EQ(fixture.geometry.findRoute(fixture.field.text(), 0), EditorGeometry::Route::ranges);
    // Two words on one line: one rectangle; the range wraps onto the next line: a second one.
    EXPECT_EQ(fixture.geometry.rects(0, 9, fixture.field.text(), noClip), (std::vector<QRectF>{{110, 140, 72, 16}}));
    EXPECT_EQ(fixture.geometry.rects(6, 9, fixture.field.text(), noClip),
              (std::vector<QRectF>{{158, 140, 24, 16}, {110, 156, 40, 16}}));
    EXPECT_EQ(fixture.geometry.rects(5, 1, fixture.field.text(), noClip), std::vector<QRectF>{});
    // The unit before the caret.
    EXPECT_FALSE(fixture.geometry.caretSpot(0, fixture.field.text()));
    EXPECT_EQ(fixture.geometry.caretSpot(1, fixture.field.text())->rect, QRectF(110, 140, 8, 16));
}

TEST(EditorGeometry, AWordThatCannotBeMeasuredLeavesTheWholeRangeUnlocated)
{
    GeometryFixture fixture(u"one two six"_qs);
    fixture.field.onParameterized(AXParameterizedAttribute::boundsForRange, [](const AXValue& parameter) -> AXResult<AXValue> {
        const AXRange range = *parameter.get<AXRange>();
        if (range.location == 4)
            return AXError::noValue;
        return AXValue(QRectF(110 + 8 * range.location, 140, 8 * range.length, 16));
    });
    ASSERT_EQ(fixture.geometry.findRoute(fixture.field.text(), 0), EditorGeometry::Route::ranges);
    EXPECT_EQ(fixture.geometry.rects(0, 11, fixture.field.text(), noClip), std::nullopt);
}

TEST(EditorGeometry, ImplausibleSamplesFailTheRouteAndEmptyTextsFindNone)
{
    const struct {
        QRectF sample;
        bool accepted;
    } cases[] = {
        {{110, 140, 40, 79}, true},  {{110, 140, 40, 80}, false}, {{110, 140, 441, 16}, false},
        {{560, 140, 40, 16}, false}, {{0, 0, 40, 16}, false},
    };
    for (const auto& each : cases) {
        GeometryFixture fixture(u"Hello"_qs);
        fixture.field.onParameterized(AXParameterizedAttribute::boundsForRange,
                                      [rect = each.sample](const AXValue&) -> AXResult<AXValue> { return AXValue(rect); });
        EXPECT_EQ(fixture.geometry.findRoute(u"Hello"_qs, 0).has_value(), each.accepted)
            << each.sample.x() << each.sample.height();
    }
    GeometryFixture fixture(u"  \n "_qs);
    EXPECT_EQ(fixture.geometry.findRoute(u"  \n "_qs, 0), std::nullopt);
}

// A caret scrolled out of the editor's view: a word in view shows the route; with every word out
// of view the route is neither found nor shown wrong.
TEST(EditorGeometry, ACaretOutOfViewIsNoFailureOfTheLines)
{
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << u"word"_qs;
    const QString text = words.join(u' ');
    for (const bool someInView : {true, false}) {
        GeometryFixture fixture(text);
        // The view shows the third quarter of the line only: the rest lies left or right of it.
        fixture.field.onParameterized(AXParameterizedAttribute::boundsForRange, [&](const AXValue& asked) -> AXResult<AXValue> {
            const qint64 at = asked.get<AXRange>()->location;
            const bool inView = someInView && at >= text.size() / 2 && at < text.size() * 3 / 4;
            return AXValue(QRectF(inView ? 200 : 2000 + at * 8, 140, 32, 16));
        });
        EXPECT_EQ(fixture.geometry.findRoute(text, text.size()), someInView ? std::optional(EditorGeometry::Route::ranges) : std::nullopt);
        EXPECT_EQ(fixture.geometry.sampleOutOfView(), !someInView);
    }
}

TEST(EditorGeometry, TheLeavesRouteMeasuresInTheFirstLeafOfARange)
{
    GeometryFixture fixture(u"Hello world"_qs);
    fixture.field.fail(AXParameterizedAttribute::boundsForRange, AXError::parameterizedAttributeUnsupported);
    auto& group = fixture.desktop.addElement(fixture.field, AXRole::group, {110, 140, 400, 16});
    auto& first = fixture.desktop.addElement(group, AXRole::staticText, {110, 140, 24, 16});
    first.setText(u"Hel"_qs);
    auto& second = fixture.desktop.addElement(group, AXRole::staticText, {134, 140, 64, 16});
    second.setText(u"lo world"_qs);
    EXPECT_EQ(fixture.geometry.findRoute(u"Hello world"_qs, 8), EditorGeometry::Route::leaves);
    EXPECT_EQ(fixture.geometry.rects(6, 5, u"Hello world"_qs, noClip), (std::vector<QRectF>{{158, 140, 40, 16}}));
    // A range from the first leaf into the second is measured up to the end of the first.
    EXPECT_EQ(fixture.geometry.rects(0, 5, u"Hello world"_qs, noClip), (std::vector<QRectF>{{110, 140, 24, 16}}));
}

TEST(EditorGeometry, TheVisibleFrameIsWhatTheScrollAreaShows)
{
    SimulatedDesktop desktop;
    auto& app = desktop.addApp(501, u"Notes"_qs);
    auto& window = desktop.addWindow(app, u"Draft"_qs, {100, 100, 800, 600});
    auto& scroll = desktop.addElement(window, u"AXScrollArea"_qs, {110, 140, 400, 150});
    auto& field = desktop.addTextArea(scroll, u"Text"_qs, {110, 140, 400, 300});
    EditorGeometry geometry(desktop, field.element());
    EXPECT_EQ(geometry.visibleFrame(), QRectF(110, 140, 400, 150));
    scroll.setFrame({110, 500, 400, 150});  // scrolled out of sight
    EXPECT_EQ(geometry.visibleFrame(), QRectF(110, 140, 400, 150));  // kept until something moved
    geometry.forgetPlaces();
    EXPECT_EQ(geometry.visibleFrame(), std::nullopt);
}

TEST(EditorGeometry, ControlsNextToTheEditorAreFoundOncePerFrame)
{
    GeometryFixture fixture(u"Text"_qs);
    fixture.desktop.addElement(fixture.window, AXRole::button, {530, 140, 32, 32});  // 20 points to the right
    fixture.desktop.addElement(fixture.window, AXRole::button, {570, 140, 32, 32});  // 60 points away
    auto& group = fixture.desktop.addElement(fixture.window, AXRole::group, {100, 100, 800, 600});
    fixture.desktop.addElement(group, u"AXLink"_qs, {200, 445, 60, 20});  // inside a large group, below the editor
    EXPECT_EQ(fixture.geometry.clipFrames(), (std::vector<QRectF>{{530, 140, 32, 32}, {200, 445, 60, 20}}));
    fixture.desktop.clearReads();
    fixture.geometry.clipFrames();
    EXPECT_TRUE(fixture.desktop.reads(fixture.window).isEmpty());
    fixture.field.setFrame({110, 140, 401, 300});
    fixture.geometry.forgetPlaces();
    fixture.geometry.clipFrames();
    EXPECT_FALSE(fixture.desktop.reads(fixture.window).isEmpty());
}

// The next session of the same editor in the same place (back from another app) takes the
// controls found before; one in another place looks again.
TEST(EditorGeometry, TheControlsOfAnEditorMetBeforeAreNotSoughtAgain)
{
    GeometryFixture fixture(u"Text"_qs);
    fixture.desktop.addElement(fixture.window, AXRole::button, {530, 140, 32, 32});
    ControlsMet met;
    EXPECT_EQ(EditorGeometry(fixture.desktop, fixture.field.element(), &met).clipFrames(),
              (std::vector<QRectF>{{530, 140, 32, 32}}));
    fixture.desktop.clearReads();
    EXPECT_EQ(EditorGeometry(fixture.desktop, fixture.field.element(), &met).clipFrames(),
              (std::vector<QRectF>{{530, 140, 32, 32}}));
    EXPECT_TRUE(fixture.desktop.reads(fixture.window).isEmpty());
    fixture.field.setFrame({110, 140, 401, 300});
    EditorGeometry(fixture.desktop, fixture.field.element(), &met).clipFrames();
    EXPECT_FALSE(fixture.desktop.reads(fixture.window).isEmpty());
}

// The clipping ancestors kept of an editor hold its app's elements: another app's end keeps them,
// its own end lets go of them, and the editor met again climbs anew.
TEST(EditorGeometry, TheClipsKeptOfAnEditorGoWhenItsAppEnds)
{
    GeometryFixture fixture(u"Text"_qs);
    ControlsMet met;
    EditorGeometry(fixture.desktop, fixture.field.element(), &met).visibleFrame();
    ASSERT_TRUE(met.clipsOf(fixture.field.element().identity()));
    met.forgetProcess(502);
    EXPECT_TRUE(met.clipsOf(fixture.field.element().identity()));
    met.forgetProcess(501);
    EXPECT_FALSE(met.clipsOf(fixture.field.element().identity()));
}

// A slow app's answers add up: a pass reads rectangles for its budget only, and the next pass
// reads on from what the first one kept.
TEST(EditorGeometry, APassReadsRectanglesForItsBudgetOnlyAndTheNextGoesOn)
{
    GeometryFixture fixture(u"one two six ten red"_qs);
    ManualClock clock;
    fixture.field.onParameterized(AXParameterizedAttribute::boundsForRange, [&clock](const AXValue& parameter) -> AXResult<AXValue> {
        clock.advance(std::chrono::milliseconds(60));  // each read takes 60 ms
        const AXRange range = *parameter.get<AXRange>();
        return AXValue(QRectF(110 + 8 * range.location, 140, 8 * range.length, 16));
    });
    ASSERT_TRUE(fixture.geometry.findRoute(fixture.field.text(), 0));
    const auto readAll = [&] {
        int read = 0;
        for (qint64 word = 0; word < 5; ++word)
            read += fixture.geometry.rects(4 * word, 3, fixture.field.text(), noClip).has_value();
        return read;
    };
    fixture.geometry.beginPass(clock);
    EXPECT_EQ(readAll(), 4);  // 0, 60, 120 and 180 ms in: the fifth would begin at 240 ms
    EXPECT_TRUE(fixture.geometry.endPass());
    fixture.geometry.beginPass(clock);
    EXPECT_EQ(readAll(), 5);
    EXPECT_FALSE(fixture.geometry.endPass());
    // Outside a pass nothing is cut.
    fixture.geometry.forgetPlaces();
    EXPECT_EQ(readAll(), 5);
    EXPECT_FALSE(fixture.geometry.passCut());
}

// A slow app is asked without waiting: a range not read yet is none at once, as a pass cut short
// is; its answers are kept and told once they are all in.
TEST(EditorGeometry, RectanglesAskedWithoutWaitingAreKeptOnceAnswered)
{
    GeometryFixture fixture(u"Hello big\nworld"_qs);
    ASSERT_TRUE(fixture.geometry.findRoute(fixture.field.text(), 0));
    fixture.desktop.askWithoutWaiting(true);
    int arrived = 0;
    QObject::connect(&fixture.geometry, &EditorGeometry::placesArrived, [&arrived] { ++arrived; });
    fixture.desktop.clearReads();
    EXPECT_EQ(fixture.geometry.rects(0, 9, fixture.field.text(), noClip), std::nullopt);
    EXPECT_TRUE(fixture.geometry.passCut());
    EXPECT_EQ(fixture.desktop.questionsOut(), 2u);  // a question per word
    EXPECT_EQ(fixture.geometry.rects(0, 9, fixture.field.text(), noClip), std::nullopt);
    EXPECT_EQ(fixture.desktop.questionsOut(), 2u);  // not asked twice
    EXPECT_FALSE(fixture.desktop.reads(fixture.field).contains(AXParameterizedAttribute::boundsForRange));
    fixture.desktop.answerQuestions();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(fixture.geometry.rects(0, 9, fixture.field.text(), noClip), (std::vector<QRectF>{{110, 140, 72, 16}}));
    EXPECT_EQ(fixture.desktop.questionsOut(), 0u);
}

// What the app answers late, wrongly or never leaves nothing wrong kept: an answer to a question
// asked before an edit or a move is dropped, a failed one is asked again at a later redraw (not
// at once), and one never answered is not asked again meanwhile.
TEST(EditorGeometry, LateFailedAndMissingAnswersKeepNothingWrong)
{
    const QString text = u"one two"_qs;
    enum class Then { edited, forgotten, failed, never };
    for (const Then then : {Then::edited, Then::forgotten, Then::failed, Then::never}) {
        SCOPED_TRACE(int(then));
        GeometryFixture fixture(text);
        ASSERT_TRUE(fixture.geometry.findRoute(text, 0));
        fixture.desktop.askWithoutWaiting(true);
        int arrived = 0;
        QObject::connect(&fixture.geometry, &EditorGeometry::placesArrived, [&arrived] { ++arrived; });
        ASSERT_EQ(fixture.geometry.rects(4, 3, text, noClip), std::nullopt);
        if (then == Then::edited)
            fixture.geometry.textEdited(text, 0, 0, u"x");
        if (then == Then::forgotten)
            fixture.geometry.forgetPlaces();
        if (then != Then::never)
            fixture.desktop.answerQuestions(then == Then::failed ? std::optional(AXError::cannotComplete) : std::nullopt);
        EXPECT_EQ(arrived, 0);
        EXPECT_EQ(fixture.geometry.rects(4, 3, text, noClip), std::nullopt);
        EXPECT_EQ(fixture.desktop.questionsOut(), 1u) << "asked again, or once more";
    }
}

TEST(EditorGeometry, AnAnswerAfterTheGeometryWentIsDropped)
{
    SimulatedDesktop desktop;
    auto& app = desktop.addApp(501, u"Notes"_qs);
    auto& window = desktop.addWindow(app, u"Draft"_qs, {100, 100, 800, 600});
    auto& field = desktop.addTextArea(window, u"Hello"_qs, {110, 140, 400, 300});
    auto geometry = std::make_unique<EditorGeometry>(desktop, field.element());
    ASSERT_TRUE(geometry->findRoute(field.text(), 0));
    desktop.askWithoutWaiting(true);
    int arrived = 0;
    QObject::connect(geometry.get(), &EditorGeometry::placesArrived, [&arrived] { ++arrived; });
    ASSERT_EQ(geometry->rects(0, 5, field.text(), noClip), std::nullopt);
    geometry.reset();
    desktop.answerQuestions();
    EXPECT_EQ(arrived, 0);
}

// The check of the frame and the first kept word runs without waiting too: a field that moved
// drops what was kept, and is told.
TEST(EditorGeometry, AMoveFoundWithoutWaitingDropsThePlaces)
{
    GeometryFixture fixture(u"Hello world"_qs);
    ASSERT_TRUE(fixture.geometry.findRoute(fixture.field.text(), 0));
    ASSERT_TRUE(fixture.geometry.frame());
    ASSERT_TRUE(fixture.geometry.rects(6, 5, fixture.field.text(), noClip));
    fixture.desktop.askWithoutWaiting(true);
    int arrived = 0;
    QObject::connect(&fixture.geometry, &EditorGeometry::placesArrived, [&arrived] { ++arrived; });
    fixture.desktop.clearReads();
    EXPECT_TRUE(fixture.geometry.stillInPlace(fixture.field.text()));
    EXPECT_TRUE(fixture.desktop.reads(fixture.field).isEmpty());
    EXPECT_EQ(fixture.desktop.questionsOut(), 2u);  // the frame and the word
    EXPECT_TRUE(fixture.geometry.stillInPlace(fixture.field.text()));
    EXPECT_EQ(fixture.desktop.questionsOut(), 2u);  // one check at a time
    fixture.desktop.answerQuestions();  // nothing moved
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(fixture.geometry.rects(6, 5, fixture.field.text(), noClip), (std::vector<QRectF>{{158, 140, 40, 16}}));

    EXPECT_TRUE(fixture.geometry.stillInPlace(fixture.field.text()));
    fixture.field.setFrame({110, 120, 400, 300});  // scrolled by 20 points
    fixture.desktop.answerQuestions();
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(fixture.geometry.awaitsAnswers());
    fixture.desktop.askWithoutWaiting(false);
    EXPECT_EQ(fixture.geometry.rects(6, 5, fixture.field.text(), noClip), (std::vector<QRectF>{{158, 120, 40, 16}}));
}

// An edit may move the words after it: theirs are read again, and drawn where they were seen
// until the new place is in (asked without waiting), or read at once (synchronously).
TEST(EditorGeometry, WordsAnEditMayHaveMovedAreReadAgainAndDrawnMeanwhile)
{
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        const QString text = u"one two\nsix ten"_qs;
        GeometryFixture fixture(text);
        ASSERT_TRUE(fixture.geometry.findRoute(text, 0));
        ASSERT_EQ(fixture.geometry.rects(4, 3, text, noClip), (std::vector<QRectF>{{142, 140, 24, 16}}));
        ASSERT_EQ(fixture.geometry.rects(12, 3, text, noClip), (std::vector<QRectF>{{142, 156, 24, 16}}));
        fixture.desktop.askWithoutWaiting(later);
        const QString edited = u"xone two\nsix ten"_qs;
        fixture.geometry.textEdited(text, 0, 0, u"x");
        fixture.field.setText(edited);
        const auto two = fixture.geometry.rects(5, 3, edited, noClip);
        EXPECT_EQ(two, (std::vector<QRectF>{{later ? 142.0 : 150.0, 140, 24, 16}}));
        if (later) {
            EXPECT_TRUE(fixture.geometry.passCut());
            fixture.desktop.answerQuestions();
            EXPECT_EQ(fixture.geometry.rects(5, 3, edited, noClip), (std::vector<QRectF>{{150, 140, 24, 16}}));
        }
        // A moved word the app cannot place now is not drawn from before either.
        if (later) {
            fixture.geometry.textEdited(edited, 0, 0, u"y");
            fixture.field.setText(u"yxone two\nsix ten"_qs);
            EXPECT_TRUE(fixture.geometry.rects(6, 3, fixture.field.text(), noClip));
            fixture.desktop.answerQuestions(AXError::cannotComplete);
            EXPECT_FALSE(fixture.geometry.rects(6, 3, fixture.field.text(), noClip));
            fixture.geometry.textEdited(fixture.field.text(), 0, 1, u"");
            fixture.field.setText(edited);
        }
        // A word the edit changed is not drawn from before.
        fixture.geometry.textEdited(edited, 6, 1, u"");
        fixture.field.setText(u"xone to\nsix ten"_qs);
        EXPECT_EQ(fixture.geometry.rects(5, 2, fixture.field.text(), noClip).has_value(), !later);
    }
}
