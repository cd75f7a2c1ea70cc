#include "translate/reading_frame.h"

#include "platform/settings_keys.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/simulated_screens.h"
#include "support/translate/fake_reading_panel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(ReadingFrame, SizesAreClampedToTheScreen)
{
    const QRectF laptop(0, 25, 1440, 875);
    const QRectF tiny(0, 0, 400, 250);
    const QRectF large(0, 0, 2560, 1415);
    const struct {
        std::optional<ReadingSize> stored;
        QRectF bounds;
        QSizeF expected;
    } cases[] = {
        {ReadingSize{1200, 900}, laptop, {960, 875.0 * 2 / 3}},
        {ReadingSize{250, 150}, laptop, {300, 200}},
        {ReadingSize{1200, 900}, tiny, {300, 200}},
        {std::nullopt, tiny, {300, 200}},
        {std::nullopt, large, {440, 520}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reading_frame::initialSize(c.stored, c.bounds), c.expected) << c.bounds.width();
    EXPECT_NEAR(reading_frame::initialSize(ReadingSize{1200, 900}, laptop).height(), 583.33, 0.005);
    EXPECT_EQ(reading_frame::resetSize(laptop), QSizeF(440, 520));
    EXPECT_EQ(reading_frame::resetSize(QRectF(0, 0, 600, 330)), QSizeF(400, 220));
    EXPECT_EQ(reading_frame::resetSize(tiny), QSizeF(300, 200));
}

TEST(ReadingFrame, ResizeChangesOnlyTheDraggedAxes)
{
    const QRectF bounds(0, 0, 1440, 875);
    const QRectF start(100, 100, 440, 400);
    // Dragging right and down grows the panel; a flag left off keeps the current value.
    EXPECT_EQ(reading_frame::resizedSize({440, 520}, start, {60, 80}, true, false, bounds), QSizeF(500, 520));
    EXPECT_EQ(reading_frame::resizedSize({440, 520}, start, {60, 80}, false, true, bounds), QSizeF(440, 480));
    EXPECT_EQ(reading_frame::resizedSize({440, 520}, start, {-400, -400}, true, true, bounds), QSizeF(300, 200));
    EXPECT_EQ(reading_frame::resizedSize({440, 520}, start, {2000, 2000}, true, true, bounds), QSizeF(960, 875.0 * 2 / 3));
}

TEST(ReadingFrame, SpotsPlaceAndSaveWithinTheVisibleFrame)
{
    const QRectF visible(100, 30, 1000, 800);
    const QSizeF size(400, 300);
    // x 1 and y 1: against the right and bottom edges, fully inside.
    EXPECT_EQ(reading_frame::placedOrigin({7, 1, 1}, size, visible), QPointF(700, 530));
    EXPECT_EQ(reading_frame::placedOrigin({7, 0, 0}, size, visible), QPointF(100, 30));
    EXPECT_EQ(reading_frame::placedOrigin({7, 0.25, 0.5}, size, visible), QPointF(350, 430));
    // A panel taller than the screen keeps its top edge on it.
    EXPECT_EQ(reading_frame::placedOrigin({7, 0.5, 0.5}, QSizeF(400, 900), visible).y(), 30);

    EXPECT_EQ(reading_frame::savedSpot(7, QRectF(QPointF(350, 430), size), visible), (ReadingSpot{7, 0.25, 0.5}));
    // Dragged partly off the screen: fractions clamped to 0 and 1.
    EXPECT_EQ(reading_frame::savedSpot(7, QRectF(QPointF(-300, 2000), size), visible), (ReadingSpot{7, 0, 1}));
    // A degenerate screen uses plain differences, still clamped.
    EXPECT_EQ(reading_frame::savedSpot(7, QRectF(QPointF(100.5, 30.25), size), QRectF(100, 30, 1, 1)), (ReadingSpot{7, 0.5, 0.25}));
    // Placing a saved spot gives the frame back.
    const ReadingSpot spot = reading_frame::savedSpot(7, QRectF(QPointF(612, 77), size), visible);
    EXPECT_EQ(reading_frame::placedOrigin(spot, size, visible), QPointF(612, 77));
}

TEST(ReadingFrame, ValuesAndScreenNumbers)
{
    const Json size = ReadingSize{480, 600.5};
    EXPECT_EQ(size.dump(), R"({"width":480.0,"height":600.5})");
    const Json spot = ReadingSpot{4000000000u, 0.5, 1};
    EXPECT_EQ(spot.dump(), R"({"display":4000000000,"x":0.5,"y":1.0})");
    EXPECT_EQ(spot.get<ReadingSpot>(), (ReadingSpot{4000000000u, 0.5, 1}));
    EXPECT_ANY_THROW(Json::parse(R"({"width":480})").get<ReadingSize>());
    EXPECT_EQ(reading_frame::screenNumber(QStringLiteral("HDMI-1")), reading_frame::screenNumber(QStringLiteral("HDMI-1")));
    EXPECT_NE(reading_frame::screenNumber(QStringLiteral("HDMI-1")), reading_frame::screenNumber(QStringLiteral("HDMI-2")));
}

}  // namespace

namespace {

const QString laptopScreenName = QStringLiteral("eDP-1");

// A frame for the app "com.example.notes" over a laptop screen (visible frame 1440 × 875 under a
// 25-point top bar) and a second screen to its right.
struct ReadingFrameDesk {
    ReadingFrameDesk()
    {
        screens.attached = {
            {.name = laptopScreenName, .frame = QRectF(0, 0, 1440, 900), .visibleFrame = QRectF(0, 25, 1440, 875)},
            {.name = QStringLiteral("HDMI-1"), .frame = QRectF(1440, 0, 1920, 1080), .visibleFrame = QRectF(1440, 0, 1920, 1080)},
        };
        panel.shownFrame = QRectF(100, 100, 440, 400);
        panel.onScreen = laptopScreenName;
    }
    std::unique_ptr<ReadingFrame> frame(std::optional<QString> bundleID = QStringLiteral("com.example.notes"))
    {
        auto made = std::make_unique<ReadingFrame>(std::move(bundleID), settings, screens);
        made->setPanel(&panel);
        return made;
    }
    ReadingSpot spot(const char* bundleID) { return settings.readingSpots().at(QString::fromUtf8(bundleID)); }

    FakeInlineSettings settings;
    SimulatedScreens screens;
    FakeReadingPanel panel;
};

}  // namespace

TEST(ReadingFrameObject, TakesTheRememberedSizeWithinTheMainScreen)
{
    ReadingFrameDesk desk;
    EXPECT_EQ(std::pair(desk.frame()->width(), desk.frame()->maxHeight()), std::pair(440.0, 520.0));
    desk.settings.setReadingSize(ReadingSize{1200, 900});
    auto frame = desk.frame();
    EXPECT_EQ(frame->width(), 960);
    EXPECT_NEAR(frame->maxHeight(), 583.33, 0.005);
    // Without a screen the bounds are 440 × 520.
    desk.screens.attached.clear();
    EXPECT_EQ(std::pair(desk.frame()->width(), desk.frame()->maxHeight()), std::pair(300.0, 520.0 * 2 / 3));

    // Views set the size directly, unclamped; observers hear only of changes.
    QSignalSpy widths(frame.get(), &ReadingFrame::widthChanged);
    frame->setWidth(960);
    frame->setWidth(120);
    EXPECT_EQ(widths.size(), 1);
    EXPECT_EQ(frame->width(), 120);
}

TEST(ReadingFrameObject, PlacesAtTheAppsSpotOrBesideTheAnchor)
{
    ReadingFrameDesk desk;
    const QRectF anchor(300, 300, 80, 16);
    // No spot yet: beside the anchor.
    desk.frame()->place(anchor);
    ASSERT_EQ(desk.panel.placedBeside.size(), 1u);
    EXPECT_EQ(desk.panel.placedBeside[0], anchor);

    // A spot at x 1, y 1: against the right and bottom edges, inside the visible frame.
    desk.settings.setReadingSpots({{QStringLiteral("com.example.notes"), {reading_frame::screenNumber(laptopScreenName), 1, 1}}});
    desk.frame()->place(anchor);
    EXPECT_EQ(desk.panel.shownFrame, QRectF(1000, 500, 440, 400));
    EXPECT_EQ(desk.panel.placedBeside.size(), 1u);

    // Another app, or a spot on a screen no longer attached: beside the anchor, the spot kept.
    desk.frame(QStringLiteral("org.other"))->place(anchor);
    desk.frame(std::nullopt)->place(anchor);
    const std::map<QString, ReadingSpot> gone{{QStringLiteral("com.example.notes"), {12345, 0.5, 0.5}}};
    desk.settings.setReadingSpots(gone);
    desk.frame()->place(anchor);
    EXPECT_EQ(desk.panel.placedBeside.size(), 4u);
    EXPECT_EQ(desk.settings.readingSpots(), gone);

    // Without a panel nothing happens.
    ReadingFrame bare(QStringLiteral("com.example.notes"), desk.settings, desk.screens);
    bare.place(anchor);
    EXPECT_EQ(desk.panel.placedBeside.size(), 4u);
}

TEST(ReadingFrameObject, SavesTheSpotWhereAMoveEnds)
{
    ReadingFrameDesk desk;
    auto frame = desk.frame();
    // A move that ends where it began saves nothing.
    frame->beginMove();
    ASSERT_TRUE(frame->start());
    frame->saveSpot();
    EXPECT_FALSE(frame->start());
    EXPECT_TRUE(desk.settings.readingSpots().empty());

    frame->beginMove();
    desk.panel.shownFrame.moveTopLeft({144, 25 + 87.5});
    frame->saveSpot();
    EXPECT_EQ(desk.spot("com.example.notes"), (ReadingSpot{reading_frame::screenNumber(laptopScreenName), 0.1, 0.1}));
    EXPECT_EQ(Json::parse(desk.settings.store.read(SettingKeys::readingWindowSpots).toStdString()),
              Json::parse(R"({"com.example.notes":{"display":)" + std::to_string(reading_frame::screenNumber(laptopScreenName)) +
                          R"(,"x":0.1,"y":0.1}})"));

    // Dragged partly off the left of the second screen: its centre is on the second screen.
    frame->beginMove();
    desk.panel.shownFrame.moveTopLeft({1300, -50});
    frame->saveSpot();
    EXPECT_EQ(desk.spot("com.example.notes"), (ReadingSpot{reading_frame::screenNumber(QStringLiteral("HDMI-1")), 0, 0}));

    // Centre off every screen: the panel's own screen.
    frame->beginMove();
    desk.panel.shownFrame.moveTopLeft({-400, 700});
    frame->saveSpot();
    EXPECT_EQ(desk.spot("com.example.notes"), (ReadingSpot{reading_frame::screenNumber(laptopScreenName), 0, 675.0 / 875}));

    // Without a bundle identifier, or a screen, nothing is saved and the drag is over.
    const auto before = desk.settings.readingSpots();
    auto anonymous = desk.frame(std::nullopt);
    anonymous->beginMove();
    desk.panel.shownFrame.moveTopLeft({500, 500});
    anonymous->saveSpot();
    frame->beginMove();
    desk.panel.shownFrame.moveTopLeft({-900, 2000});
    desk.panel.onScreen.reset();
    frame->saveSpot();
    EXPECT_FALSE(frame->start());
    EXPECT_EQ(desk.settings.readingSpots(), before);
}

TEST(ReadingFrameObject, ResizesOneAxisPerEdgeAndRemembersTheSize)
{
    ReadingFrameDesk desk;
    auto frame = desk.frame();
    desk.screens.pointer = {540, 500};
    frame->resize(true, false);  // the first movement records the start
    desk.screens.pointer = {640, 560};
    frame->resize(true, false);
    EXPECT_EQ(frame->width(), 540);
    EXPECT_EQ(frame->maxHeight(), 520);
    EXPECT_EQ(desk.panel.fits.back(), 520);
    frame->resize(false, true);
    EXPECT_EQ(frame->width(), 540);
    EXPECT_EQ(frame->maxHeight(), 460);  // the start frame's 400 plus 60 down
    // Clamped to two thirds of the panel's screen.
    desk.screens.pointer = {4000, 4000};
    frame->resize(true, true);
    EXPECT_EQ(frame->width(), 960);
    EXPECT_NEAR(frame->maxHeight(), 583.33, 0.005);

    QSignalSpy changes(&desk.settings, &InlineSettings::changed);
    frame->endResize();
    EXPECT_FALSE(frame->start());
    EXPECT_EQ(desk.settings.readingSize(), (ReadingSize{960, 875.0 * 2 / 3}));
    frame->endResize();  // stored again, unchanged: nobody is told
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(desk.frame()->width(), 960);

    // Reset on a small screen: two thirds of it, not less than 300 × 200; the size forgotten.
    desk.screens.attached[0].visibleFrame = QRectF(0, 0, 600, 330);
    frame->resetSize();
    EXPECT_EQ(std::pair(frame->width(), frame->maxHeight()), std::pair(400.0, 220.0));
    EXPECT_FALSE(desk.settings.readingSize());
    EXPECT_EQ(desk.settings.store.read(SettingKeys::readingWindowSize), QByteArray("null"));
    EXPECT_EQ(desk.panel.shownFrame.height(), 220);
}

TEST(ReadingFrameObject, UnreadableSettingsReadAsAbsent)
{
    FakeInlineSettings settings;
    for (const QByteArray& broken : {QByteArray("{"), QByteArray("[1]"), QByteArray(R"({"a":{"x":1}})")}) {
        settings.store.write(SettingKeys::readingWindowSpots, broken);
        EXPECT_TRUE(settings.readingSpots().empty()) << broken.constData();
    }
    for (const QByteArray& broken : {QByteArray("{"), QByteArray(R"({"width":"wide","height":1})"), QByteArray("null")}) {
        settings.store.write(SettingKeys::readingWindowSize, broken);
        EXPECT_FALSE(settings.readingSize()) << broken.constData();
    }
}
