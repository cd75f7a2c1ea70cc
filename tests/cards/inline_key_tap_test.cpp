// The card keys: which keys and chords are card keys, which the open card takes now, and what
// reaches the app (repeats, releases, composing, a refused tap).

#include "cards/inline_key_tap.h"

#include "support/cards/settable_card_key_state.h"
#include "support/platform/simulated_key_tap.h"

#include <gtest/gtest.h>

using Key = InlineKeyTap::Key;

namespace {

// Checks which key presses an InlineKeyTap keeps for the card and which it lets through to the
// app, with a simulated platform tap in place of the real one. The bench gives the tap a factory
// that runs at the first start(), so simulated may be used only after that. Tests set keys and
// sometimes state, start the tap and send events: false means the event was kept from the app,
// true that the app gets it. What the card receives arrives through keyTaken and piles up in
// delivered.
struct TapBench {
    TapBench()
        : tap([this] {
              auto made = std::make_unique<SimulatedKeyTap>();
              simulated = made.get();
              // Copied when the simulated tap is made, so a later change to the bench's own
              // granted does not reach it.
              made->granted = granted;
              return made;
          })
    {
        QObject::connect(&tap, &InlineKeyTap::keyTaken, [this](Key key) { delivered.push_back(key); });
    }
    bool granted = true;
    // Owned by the tap through the returned pointer; null until the factory has run.
    SimulatedKeyTap* simulated = nullptr;
    std::vector<Key> delivered;
    // Declared last, so that what its factory and the keyTaken handler write to is built before it
    // and destroyed after it.
    InlineKeyTap tap;
};

constexpr auto super = Qt::MetaModifier;
constexpr auto alt = Qt::AltModifier;
constexpr auto shift = Qt::ShiftModifier;

}  // namespace

TEST(InlineKeyTap, KeyMap)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<Key> expected;
    };
    // Apart from the keypad bit the modifiers must match exactly: Return with super is markAccept,
    // but with super, alt and shift together it is no card key. Shift with Tab can arrive as
    // Key_Tab or as Key_Backtab, so both forms are listed.
    const std::vector<Case> cases = {
        {Qt::Key_Up, {}, Key::up},
        {Qt::Key_Down, {}, Key::down},
        {Qt::Key_Return, {}, Key::accept},
        {Qt::Key_Enter, Qt::KeypadModifier, Key::accept},  // the keypad bit does not count
        {Qt::Key_Backspace, {}, Key::skip},
        {Qt::Key_Escape, {}, Key::close},
        {Qt::Key_Return, super, Key::markAccept},
        {Qt::Key_Up, super | alt, Key::markUp},
        {Qt::Key_Down, super | alt, Key::markDown},
        {Qt::Key_Return, super | shift, Key::acceptAll},
        {Qt::Key_Enter, super | alt, Key::turnOnAutoCheck},
        {Qt::Key_Return, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Return, super | alt | shift, std::nullopt},
        {Qt::Key_Escape, shift, std::nullopt},
        {Qt::Key_Up, super, std::nullopt},
        {Qt::Key_Delete, {}, std::nullopt},
        {Qt::Key_Tab, {}, Key::nextAction},
        {Qt::Key_Tab, shift, Key::previousAction},
        {Qt::Key_Backtab, shift, Key::previousAction},
        {Qt::Key_Tab, Qt::ControlModifier, std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(InlineKeyTap::keyFor(each.key, each.modifiers), each.expected) << each.key << " " << each.modifiers;
}

TEST(InlineKeyTap, TakenKeysAreDeliveredOnceAndKeptFromTheApp)
{
    TapBench bench;
    // Tab and super+shift+Return are card keys but are left out here, so they must pass through.
    bench.tap.keys = {Key::up, Key::down, Key::accept, Key::skip, Key::close, Key::markAccept};
    bench.tap.start();
    ASSERT_TRUE(bench.tap.isRunning());
    auto& keys = *bench.simulated;

    EXPECT_FALSE(keys.type(Qt::Key_Down));
    EXPECT_FALSE(keys.type(Qt::Key_Return));
    EXPECT_TRUE(keys.type(Qt::Key_Return, Qt::ControlModifier));  // no card key: the app has it
    EXPECT_TRUE(keys.type(Qt::Key_Tab));
    EXPECT_TRUE(keys.type(Qt::Key_Return, super | shift));  // not taken by this card
    EXPECT_EQ(bench.delivered, (std::vector<Key>{Key::down, Key::accept}));

    // Held keys: arrows move row by row, Return acts once, releases are never delivered.
    bench.delivered.clear();
    // The last two values are pressed and repeating. All three events of a held key are kept from
    // the app, though only some are delivered.
    EXPECT_FALSE(keys.send({Qt::Key_Down, {}, true, false}));
    EXPECT_FALSE(keys.send({Qt::Key_Down, {}, true, true}));
    EXPECT_FALSE(keys.send({Qt::Key_Down, {}, false, false}));
    EXPECT_FALSE(keys.send({Qt::Key_Return, {}, true, false}));
    EXPECT_FALSE(keys.send({Qt::Key_Return, {}, true, true}));
    EXPECT_FALSE(keys.send({Qt::Key_Return, {}, false, false}));
    EXPECT_EQ(bench.delivered, (std::vector<Key>{Key::down, Key::down, Key::accept}));
}

TEST(InlineKeyTap, ComposingAndTheAutoCheckOffer)
{
    TapBench bench;
    SettableCardKeyState card;
    card.composing = true;
    bench.tap.keys = {Key::accept, Key::markAccept, Key::turnOnAutoCheck};
    bench.tap.state = &card;
    bench.tap.start();
    auto& keys = *bench.simulated;

    // Plain Return is still taken and delivered while composing; only the chord is left alone.
    EXPECT_FALSE(keys.type(Qt::Key_Return));
    EXPECT_TRUE(keys.type(Qt::Key_Return, super));  // a chord while composing stays the app's
    card.composing = false;
    EXPECT_FALSE(keys.type(Qt::Key_Return, super));
    // The key is in the set, yet it passes through until the card's state asks the question.
    EXPECT_TRUE(keys.type(Qt::Key_Return, super | alt));  // no offer asked
    card.asks = true;
    EXPECT_FALSE(keys.type(Qt::Key_Return, super | alt));
    EXPECT_EQ(bench.delivered, (std::vector<Key>{Key::accept, Key::markAccept, Key::turnOnAutoCheck}));
}

TEST(InlineKeyTap, ClosingOnAPressLetsItsReleaseThrough)
{
    TapBench bench;
    // Stops the tap from inside its own delivery, while the press is still being handled. The keys
    // are left at their default, which includes close.
    QObject::connect(&bench.tap, &InlineKeyTap::keyTaken, [&bench] { bench.tap.stop(); });
    bench.tap.start();
    auto& keys = *bench.simulated;
    EXPECT_FALSE(keys.send({Qt::Key_Escape, {}, true, false}));
    EXPECT_TRUE(keys.send({Qt::Key_Escape, {}, false, false}));
    EXPECT_FALSE(bench.tap.isRunning());
    EXPECT_EQ(bench.delivered, std::vector<Key>{Key::close});
}

TEST(InlineKeyTap, StartsOnceAndSurvivesARefusal)
{
    TapBench bench;
    bench.granted = false;
    bench.tap.start();
    EXPECT_FALSE(bench.tap.isRunning());
    bench.tap.stop();  // harmless
    // Set on the simulated tap itself: after a refusal the same one is started again, not a new
    // one from the factory.
    bench.simulated->granted = true;
    bench.tap.start();
    bench.tap.start();
    EXPECT_TRUE(bench.tap.isRunning());
    // Neither the refused start nor the repeated one counts.
    EXPECT_EQ(bench.simulated->startCount, 1);
    bench.tap.stop();
    bench.tap.stop();
    EXPECT_FALSE(bench.simulated->isRunning());
}
