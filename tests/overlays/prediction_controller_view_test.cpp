// The prediction controller: when it asks, what it shows, the keys of a shown prediction and the
// pauses that discards bring, over a simulated key tap, a manual clock and a recorded view.
#include "overlays/prediction_controller.h"
#include "support/common/manual_clock.h"
#include "support/inline/inline_fakes.h"
#include "support/overlays/settable_prediction_environment.h"
#include "support/platform/simulated_key_tap.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class RecordedView final : public PredictionView {
public:
    void show(const QString& shownText, const QFont&, const QColor& shownColour, const QRectF& shownFrame) override
    {
        text = shownText;
        colour = shownColour;
        frame = shownFrame;
        visible = true;
    }
    void hide() override { visible = false; }
    bool isVisible() const override { return visible; }

    QString text;
    QColor colour;
    QRectF frame;
    bool visible = false;
};

const QString line = u"the quick brown "_qs;

// The rig is the controller's surroundings: a field whose units are 7 points wide, a service that
// answers `reply` after `replyDelay`.
struct PredictionRig : SettablePredictionEnvironment {
    PredictionRig()
    {
        settings.predictions = true;
        reply = PredictReply::wordsReply(u"jumps over"_qs);
    }

    QCoro::Task<PredictReply> ask(PredictRequest request) override
    {
        requests.push_back(request);
        if (replyDelay > 0ms)
            co_await clock.sleep(replyDelay);
        co_return PredictReply(reply);  // a copy: the reply is returned again
    }
    std::optional<EditorGeometry::CaretSpot> caretSpot(qint64 location, const QString&) override
    {
        if (location == 0)
            return std::nullopt;
        return EditorGeometry::CaretSpot{QRectF(100 + location * 7, 50, 7, 14), std::nullopt, QColor(Qt::black)};
    }
    std::optional<QRectF> visibleFrame() override { return fieldFrame; }
    std::optional<qint64> liveCaret() override
    {
        return field.caret ? std::optional(field.caret->location + unpublished) : std::nullopt;
    }
    QCoro::Task<bool> write(qint64 location, QString text) override
    {
        if (holdWrites) {
            auto gate = std::make_shared<AsyncEvent>();
            writeGates.push_back(gate);
            co_await gate->wait({});
        }
        written.push_back(text);
        field.text.insert(location, text);
        field.caret = AXRange{location + text.size(), 0};
        co_return true;
    }

    PredictionController& controller()
    {
        if (!m_controller) {
            PredictionServices services{.settings = settings, .clock = clock, .keys = keys, .view = view, .environment = *this};
            m_controller = std::make_unique<PredictionController>(std::move(services));
        }
        return *m_controller;
    }

    // The field is followed with its text, then the user types `typed` at its end.
    void follow(const QString& text)
    {
        field = {.session = this, .text = text, .caret = AXRange{text.size(), 0}, .appID = u"org.example.editor"_qs};
        controller().update(field);
    }
    void type(const QString& typed)
    {
        field.text += typed;
        field.caret = AXRange{field.text.size(), 0};
        controller().update(field);
        settle();
    }
    void moveCaret(qint64 location, qint64 length = 0)
    {
        field.caret = AXRange{location, length};
        controller().update(field);
        settle();
    }
    void wait(std::chrono::milliseconds time)
    {
        clock.advance(time);
        settle();
    }
    static void settle()
    {
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    }
    // Types the line and waits for its prediction.
    void showPrediction(const QString& words = u"jumps over the lazy dog"_qs)
    {
        reply = PredictReply::wordsReply(words);
        if (field.session == nullptr)
            follow({});
        type(line);
        wait(1s);
    }

    FakeInlineSettings settings;
    ManualClock clock;
    SimulatedKeyTap keys;
    RecordedView view;
    PredictionField field;
    std::optional<QRectF> fieldFrame = QRectF(0, 40, 2000, 30);
    std::chrono::milliseconds replyDelay{0};
    std::vector<QString> written;
    bool holdWrites = false;
    std::vector<std::shared_ptr<AsyncEvent>> writeGates;
    // Units the field lays out at its caret but does not publish (an input method's composition).
    qint64 unpublished = 0;

private:
    std::unique_ptr<PredictionController> m_controller;
};

}  // namespace

TEST(PredictionController, AsksOnceAfterAPauseAtTheEndOfALineOfThreeWords)
{
    struct Case {
        const char* name;
        QString typed;
        std::optional<qint64> caretFromEnd;  // moved back after typing
        int asks;
    };
    const std::vector<Case> cases{
        {"three words and a space", u"the quick brown "_qs, std::nullopt, 1},
        {"two words", u"the quick "_qs, std::nullopt, 0},
        {"no final space", u"the quick brown fox"_qs, std::nullopt, 0},
        {"text after the caret", u"the quick brown fox"_qs, 3, 0},
        {"blanks after the caret", u"the quick brown \t "_qs, 2, 1},
    };
    for (const auto& c : cases) {
        PredictionRig rig;
        rig.follow(u"Dear Sam,\n"_qs);
        rig.type(c.typed);
        if (c.caretFromEnd)
            rig.moveCaret(rig.field.text.size() - *c.caretFromEnd);
        rig.wait(999ms);
        EXPECT_TRUE(rig.requests.empty()) << c.name << ": not before the pause is over";
        rig.wait(1ms);
        EXPECT_EQ(int(rig.requests.size()), c.asks) << c.name;
        if (!rig.requests.empty()) {
            EXPECT_EQ(rig.requests[0].text, u"the quick brown "_qs) << c.name;
            EXPECT_EQ(rig.requests[0].before, u"Dear Sam,\n"_qs) << c.name;
        }
    }
}

TEST(PredictionController, NeitherTheFirstLookNorALateCaretMoveAsks)
{
    PredictionRig rig;
    rig.follow(line);  // the first change looked at in a field never counts as typing
    rig.wait(2s);
    EXPECT_TRUE(rig.requests.empty());

    rig.type(u"fox"_qs);
    rig.wait(1500ms);
    rig.moveCaret(line.size());  // back after "brown ", once the pause has passed
    rig.wait(2s);
    EXPECT_TRUE(rig.requests.empty());

    // Typing again restarts the pause: only the last keystroke's pause asks.
    rig.type(u" "_qs);
    rig.wait(500ms);
    rig.type(u"jumps "_qs);
    rig.wait(500ms);
    EXPECT_TRUE(rig.requests.empty());
    rig.wait(500ms);
    EXPECT_EQ(rig.requests.size(), 1u);
}

TEST(PredictionController, ShowsTheReplyAfterTheCaretAndTypingOverItShrinksOrDiscardsIt)
{
    PredictionRig rig;
    rig.showPrediction();
    ASSERT_TRUE(rig.view.visible);
    EXPECT_EQ(rig.view.text, u"jumps over the lazy dog"_qs);
    EXPECT_EQ(rig.view.frame.left(), 107 + line.size() * 7) << "right of the caret's character";
    EXPECT_TRUE(rig.keys.isRunning());

    rig.type(u"jum"_qs);
    EXPECT_EQ(rig.view.text, u"ps over the lazy dog"_qs);
    EXPECT_EQ(rig.controller().shown()->rest, u"ps over the lazy dog"_qs);

    rig.type(u"ps over the lazy dog"_qs);
    EXPECT_FALSE(rig.view.visible) << "typed whole: gone, not counted";
    EXPECT_FALSE(rig.keys.isRunning());

    // Another letter discards it; so does a selection.
    rig.type(u" "_qs);
    rig.showPrediction(u"then rests"_qs);
    ASSERT_TRUE(rig.view.visible);
    rig.type(u"x"_qs);
    EXPECT_FALSE(rig.view.visible);
    EXPECT_FALSE(rig.controller().shown());
}

TEST(PredictionController, ThreeDiscardsQuietItAndTwoEscapesTurnItOff)
{
    PredictionRig rig;
    int quiets = 0;
    QObject::connect(&rig.controller(), &PredictionController::quieted, [&] { ++quiets; });
    for (int discard = 0; discard < 3; ++discard) {
        rig.showPrediction();
        ASSERT_TRUE(rig.view.visible) << discard;
        rig.type(u"x\n"_qs);
    }
    EXPECT_EQ(quiets, 1);
    ASSERT_TRUE(rig.controller().quietNote());
    EXPECT_TRUE(rig.controller().quietNote()->startsWith(u"Predictions are paused here until "_qs));
    const auto asked = rig.requests.size();
    rig.showPrediction();
    EXPECT_EQ(rig.requests.size(), asked) << "no asks while quiet";
    rig.wait(600s);
    rig.type(u"\n"_qs);
    rig.showPrediction();
    EXPECT_TRUE(rig.view.visible) << "the pause is over";

    // A new field (editor session) starts afresh; two Esc there turn predictions off.
    PredictionRig other;
    QObject::connect(&other.controller(), &PredictionController::quieted, [&] { ++quiets; });
    for (int escape = 0; escape < 2; ++escape) {
        other.showPrediction();
        ASSERT_TRUE(other.view.visible);
        EXPECT_FALSE(other.keys.type(Qt::Key_Escape)) << "swallowed";
        EXPECT_FALSE(other.view.visible);
        other.type(u"\n"_qs);
    }
    EXPECT_EQ(other.controller().escapes(), 2);
    EXPECT_EQ(other.controller().quietNote(), u"Predictions are off in this field"_qs);
    EXPECT_EQ(quiets, 2);
    const auto otherAsked = other.requests.size();
    other.showPrediction();
    EXPECT_EQ(other.requests.size(), otherAsked);
}

TEST(PredictionController, TabTakesAWordShiftTabAllAltTabPassesATab)
{
    PredictionRig rig;
    rig.showPrediction(u"jumps over"_qs);
    EXPECT_FALSE(rig.keys.type(Qt::Key_Tab));
    rig.settle();
    EXPECT_EQ(rig.written, std::vector<QString>{u"jumps "_qs});
    EXPECT_EQ(rig.field.text, line + u"jumps "_qs);
    rig.controller().update(rig.field);  // the insertion's change
    EXPECT_TRUE(rig.view.visible);
    EXPECT_EQ(rig.view.text, u"over"_qs);

    EXPECT_FALSE(rig.keys.type(Qt::Key_Tab, Qt::ShiftModifier));
    rig.settle();
    EXPECT_EQ(rig.written.back(), u"over"_qs);
    EXPECT_FALSE(rig.view.visible);
    EXPECT_FALSE(rig.keys.isRunning()) << "the release reaches the app";

    // Keys that are not the prediction's pass; Alt+Tab hides it and sends a Tab of ours.
    rig.type(u" and "_qs);
    rig.showPrediction(u"runs away"_qs);
    ASSERT_TRUE(rig.view.visible);
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::ControlModifier | Qt::ShiftModifier, Qt::KeyboardModifiers(Qt::MetaModifier)})
        EXPECT_TRUE(rig.keys.type(Qt::Key_Tab, modifiers));
    EXPECT_TRUE(rig.keys.type(Qt::Key_Escape, Qt::ShiftModifier));
    EXPECT_TRUE(rig.view.visible);
    EXPECT_FALSE(rig.keys.type(Qt::Key_Tab, Qt::AltModifier));
    EXPECT_FALSE(rig.view.visible);
    EXPECT_EQ(rig.tabsPosted, 1);
    EXPECT_EQ(rig.written.size(), 2u);
}

// GTK counts some compositions in its caret but not in its text (Hangul); others it counts nowhere
// and only the input method tells (libpinyin's): Tab, Shift+Tab and Escape then belong to the
// composition and reach the app as pressed; nothing of the prediction is written.
TEST(PredictionController, ItsKeysWhileAnInputMethodComposesReachTheApp)
{
    for (const bool toldByTheCaret : {true, false})
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Escape, Qt::KeyboardModifiers()}}) {
        PredictionRig rig;
        rig.showPrediction(u"jumps over"_qs);
        ASSERT_TRUE(rig.view.visible);
        if (toldByTheCaret)
            rig.unpublished = 1;
        else
            rig.inputMethodComposing = true;
        EXPECT_TRUE(rig.keys.type(key, modifiers)) << key;
        rig.settle();
        EXPECT_TRUE(rig.written.empty());
        EXPECT_EQ(rig.tabsPosted, 0);
        EXPECT_EQ(rig.controller().escapes(), 0) << "not the user's Escape to the prediction";
        EXPECT_FALSE(rig.view.visible);
        EXPECT_FALSE(rig.keys.isRunning());
    }

    // A composition that begins under the prediction, the text unchanged: the prediction goes
    // and its keys are the input method's again.
    PredictionRig rig;
    rig.showPrediction(u"jumps over"_qs);
    ASSERT_TRUE(rig.view.visible);
    rig.field.composing = true;
    rig.controller().update(rig.field);
    EXPECT_FALSE(rig.view.visible);
    EXPECT_FALSE(rig.keys.isRunning());
    EXPECT_EQ(rig.controller().escapes(), 0);
}

TEST(PredictionController, AKeyHeldDuringAWriteIsAppliedAfterIt)
{
    PredictionRig rig;
    rig.holdWrites = true;
    rig.showPrediction(u"jumps over the dog"_qs);
    EXPECT_FALSE(rig.keys.send({Qt::Key_Tab, {}, true, false}));
    EXPECT_FALSE(rig.keys.send({Qt::Key_Tab, {}, true, true})) << "a repeat is swallowed, not taken";
    EXPECT_FALSE(rig.keys.send({Qt::Key_Tab, {}, false, false}));
    rig.keys.type(Qt::Key_Escape);  // replaced by the next held key
    rig.keys.type(Qt::Key_Tab);
    ASSERT_EQ(rig.writeGates.size(), 1u);
    rig.writeGates[0]->set();
    rig.settle();
    ASSERT_EQ(rig.writeGates.size(), 2u);
    rig.writeGates[1]->set();
    rig.settle();
    EXPECT_EQ(rig.written, (std::vector<QString>{u"jumps "_qs, u"over "_qs}));
    EXPECT_EQ(rig.controller().escapes(), 0);
}

TEST(PredictionController, LateOrOvertakenRepliesShowNothing)
{
    PredictionRig rig;
    rig.replyDelay = 2600ms;
    rig.showPrediction();
    rig.wait(2600ms);
    EXPECT_FALSE(rig.view.visible) << "later than 2.5 s";

    rig.replyDelay = 500ms;
    rig.type(u"x "_qs);
    rig.wait(1s);
    rig.type(u"y"_qs);  // typed while the ask is out
    rig.wait(500ms);
    EXPECT_FALSE(rig.view.visible);

    rig.replyDelay = 2500ms;
    rig.type(u" "_qs);
    rig.wait(1s);
    EXPECT_EQ(rig.requests.size(), 3u);
    rig.wait(2499ms);
    EXPECT_FALSE(rig.view.visible);
    rig.wait(1ms);
    EXPECT_TRUE(rig.view.visible) << "2.5 s is still in time";

    // A desktop that refuses the keys gets no prediction.
    PredictionRig refused;
    refused.keys.granted = false;
    refused.showPrediction();
    EXPECT_FALSE(refused.view.visible);
    EXPECT_FALSE(refused.controller().shown());
}

TEST(PredictionController, TheGhostColourFollowsTheFieldsTextColour)
{
    struct Case {
        std::optional<QColor> text;
        bool dark;
        QColor ghost;
    };
    const QColor light(62, 230, 255), dark(10, 111, 132);
    const std::vector<Case> cases{
        {QColor(Qt::white), false, light},     {QColor(Qt::black), true, dark},
        {QColor(140, 140, 140), false, light},  // luminance just above 0.5
        {QColor(120, 120, 120), true, dark},   {std::nullopt, true, light},
        {std::nullopt, false, dark},
    };
    for (const auto& c : cases) {
        const QColor ghost = PredictionController::ghostColour(c.text, c.dark);
        EXPECT_EQ(ghost.rgb(), c.ghost.rgb()) << (c.text ? c.text->name().toStdString() : "none");
        EXPECT_FLOAT_EQ(ghost.alphaF(), 0.6f);
    }
}

TEST(PredictionController, AWideReplyLosesWholeWordsFromItsEnd)
{
    // The rig's spot names no font: the ghost's is the system's at the size of its line.
    const QFont font = PredictionController::ghostFont({QRectF(0, 0, 7, 14), std::nullopt, std::nullopt});
    EXPECT_EQ(font.pixelSize(), 11) << "screen points, as the spot's";
    const QFontMetricsF metrics(font);
    const QString words = u"jumps over the lazy dog"_qs;
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    EXPECT_EQ(PredictionController::fitText(words, font, width(words)), words);
    EXPECT_EQ(PredictionController::fitText(words, font, width(u"jumps over the"_qs) + 1), u"jumps over the"_qs);
    EXPECT_EQ(PredictionController::fitText(words, font, width(u"jumps"_qs) - 1), QString());

    PredictionRig rig;
    rig.fieldFrame = QRectF(0, 40, 100 + line.size() * 7 + width(u"jumps"_qs) - 1, 30);
    rig.showPrediction();
    EXPECT_FALSE(rig.view.visible) << "not even its first word fits";
    EXPECT_FALSE(rig.controller().shown());
}

// Under a scale factor the port reads the screen's pixels: the ghost is placed and sized in points.
TEST(PredictionController, TheSpotIsTurnedIntoScreenPointsWithItsFont)
{
    QFont named(u"DejaVu Sans"_qs);
    named.setPixelSize(28);
    const QList<PanelScreen> scaled{{QRectF(0, 0, 800, 500), QRectF(0, 0, 800, 480), 2}};
    const auto spot = PredictionController::spotInPoints({QRectF(200, 100, 14, 36), named, QColor(Qt::black)}, scaled);
    EXPECT_EQ(spot.rect, QRectF(100, 50, 7, 18));
    ASSERT_TRUE(spot.font);
    EXPECT_EQ(spot.font->pixelSize(), 14);
    EXPECT_EQ(spot.font->family(), u"DejaVu Sans"_qs);

    const QList<PanelScreen> plain{{QRectF(0, 0, 1600, 1000), QRectF(0, 0, 1600, 960), 1}};
    const auto same = PredictionController::spotInPoints({QRectF(200, 100, 14, 36), named, std::nullopt}, plain);
    EXPECT_EQ(same.rect, QRectF(200, 100, 14, 36));
    EXPECT_EQ(same.font->pixelSize(), 28);
    EXPECT_FALSE(PredictionController::spotInPoints({QRectF(200, 100, 14, 36), std::nullopt, std::nullopt}, scaled).font);
}
