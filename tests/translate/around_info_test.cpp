/*
 * Checks when AroundInfo opens, stays open and closes under hovering, clicking and its settings
 * link, and what it says when on and off. The tests feed it pointer and click events directly and
 * move time by hand, so the closing delay is measured to the millisecond without real waiting.
 */
#include "translate/around_info.h"

#include "support/common/manual_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct AroundDesk {
    ManualClock clock;
    int settingsOpened = 0;
    // Built from clock, so it has to be declared after it: members are initialised in the order of
    // declaration.
    AroundInfo info{true, clock};
    AroundDesk()
    {
        QObject::connect(&info, &AroundInfo::settingsRequested, [this] { ++settingsOpened; });
    }
    void wait(std::chrono::milliseconds by) { clock.advance(by); }
};

}  // namespace

TEST(AroundInfo, HoverOpensAndLeavingBothClosesAfterTheDelay)
{
    AroundDesk d;
    d.info.setOverButton(true);
    EXPECT_TRUE(d.info.isOpen());
    // From the icon into the card within the delay: stays open; and back again.
    d.info.setOverButton(false);
    d.wait(100ms);
    d.info.setOverCard(true);
    // 100 ms and 300 ms together pass the 150 ms delay, so the card is still open only if entering
    // it called off the pending close.
    d.wait(300ms);
    EXPECT_TRUE(d.info.isOpen());
    d.info.setOverCard(false);
    d.wait(100ms);
    d.info.setOverButton(true);
    d.wait(300ms);
    EXPECT_TRUE(d.info.isOpen());

    // Leaving both closes 0.15 s later.
    d.info.setOverButton(false);
    d.wait(140ms);
    EXPECT_TRUE(d.info.isOpen());
    // 140 + 10 = 150 ms: the card closes on reaching the delay, not after it.
    d.wait(10ms);
    EXPECT_FALSE(d.info.isOpen());
}

TEST(AroundInfo, AClickPinsUntilSomethingCloses)
{
    AroundDesk d;
    d.info.setOverButton(true);
    d.info.click();
    d.info.click();  // a second click changes nothing
    EXPECT_TRUE(d.info.isOpen());
    EXPECT_TRUE(d.info.pinned());
    d.info.setOverButton(false);
    d.info.setOverCard(true);
    d.info.setOverCard(false);
    d.wait(1s);
    EXPECT_TRUE(d.info.isOpen());

    // The system closes it (a click outside): unpinned, so the next hover-only opening closes.
    d.info.setOpen(false);
    EXPECT_FALSE(d.info.pinned());
    d.info.setOverButton(true);
    d.info.setOverButton(false);
    d.wait(150ms);
    EXPECT_FALSE(d.info.isOpen());
}

TEST(AroundInfo, TheLinkClosesFirstThenRunsTheHostsActionOnce)
{
    AroundDesk d;
    d.info.click();
    // Starts as true so that the check below also fails if the signal never comes.
    bool openWhenRun = true;
    AroundInfo info{false, d.clock};
    QObject::connect(&info, &AroundInfo::settingsRequested, [&] { openWhenRun = info.isOpen(); });
    info.click();
    info.changeInSettings();
    EXPECT_FALSE(openWhenRun);
    EXPECT_FALSE(info.pinned());
    d.info.changeInSettings();
    EXPECT_EQ(d.settingsOpened, 1);
    // The link asks the host to open its settings; it does not switch the context off itself.
    EXPECT_TRUE(d.info.isOn());
}

TEST(AroundInfo, Texts)
{
    AroundDesk d;
    AroundInfo off{false, d.clock};
    EXPECT_EQ(d.info.accessibleLabel(), u"Surrounding context: on");
    EXPECT_EQ(off.accessibleLabel(), u"Surrounding context: off");
    EXPECT_EQ(d.info.explainerText(), u"Surrounding context on: sends the full sentence for better accuracy.");
    EXPECT_EQ(off.explainerStyled(), u"<b>Surrounding context off</b>: only the words you select are sent.");
    EXPECT_EQ(AroundInfo::summary(), u"Sends the full sentence for better accuracy.");
}
