// Keys found by symbol in keymaps compiled from layout names, as setxkbmap would set them.
#include "platform/linux/xkb_keymap.h"

#include <gtest/gtest.h>

namespace {
using Key = XkbKeymap::Key;
using Levels = XkbKeymap::Levels;

struct Case {
    const char* layouts;
    const char* variants;
    int activeGroup;
    char32_t character;
    Levels levels;
    std::optional<Key> expected;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.layouts << '(' << c.variants << ") group " << c.activeGroup << " U+" << std::hex << uint32_t(c.character);
}

class XkbKeymapFind : public ::testing::TestWithParam<Case> {};

const Case cases[] = {
    // Shortcut letters where each layout puts them (X key codes of the evdev keycodes).
    {"us", "", 0, U'c', Levels::base, Key{54, 0}},
    {"us", "", 0, U'z', Levels::base, Key{52, 0}},
    {"fr", "", 0, U'z', Levels::base, Key{25, 0}},
    {"fr", "", 0, U'a', Levels::base, Key{24, 0}},
    {"de", "", 0, U'z', Levels::base, Key{29, 0}},
    {"de", "", 0, U'y', Levels::base, Key{52, 0}},
    {"us", "dvorak", 0, U'c', Levels::base, Key{31, 0}},
    {"us", "dvorak", 0, U'v', Levels::base, Key{60, 0}},
    {"us", "dvorak", 0, U'z', Levels::base, Key{61, 0}},
    // The active group first, then the others: the Latin key while Russian is active, and the
    // other way round.
    {"fr,ru", ",", 1, U'z', Levels::base, Key{25, 0}},
    {"fr,ru", ",", 1, U'\u044F', Levels::base, Key{52, 1}},
    {"fr,ru", ",", 0, U'\u044F', Levels::base, Key{52, 1}},
    {"de,ru", ",", 1, U'y', Levels::base, Key{52, 0}},
    // Keys that exist in one group only (Return) wrap into the active one.
    {"fr,ru", ",", 1, U'\r', Levels::base, Key{36, 1}},
    // No Latin letter on a Cyrillic-only keymap.
    {"ru", "", 0, U'z', Levels::base, std::nullopt},
    // The Shift level counts only when asked for.
    {"us", "", 0, U'Z', Levels::base, std::nullopt},
    {"us", "", 0, U'Z', Levels::baseAndShift, Key{52, 0, true}},
    {"fr", "", 0, U'1', Levels::baseAndShift, Key{10, 0, true}},
    {"fr,ru", ",", 1, U'Q', Levels::baseAndShift, Key{38, 0, true}},
    // A character that only AltGr reaches is not typed.
    {"de", "", 0, U'@', Levels::baseAndShift, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Layouts, XkbKeymapFind, ::testing::ValuesIn(cases));
}  // namespace

TEST_P(XkbKeymapFind, FindsTheKeyThatTypesTheSymbol)
{
    const Case& c = GetParam();
    const auto keymap = XkbKeymap::fromNames(c.layouts, c.variants, c.activeGroup);
    ASSERT_TRUE(keymap.has_value());
    EXPECT_EQ(keymap->find(XkbKeymap::keysymOfCharacter(c.character), c.levels), c.expected);
}

TEST(XkbKeymap, FallsBackToTheUsPlaceOnlyWhenNoGroupHasTheSymbol)
{
    const auto russian = XkbKeymap::fromNames("ru", "");
    ASSERT_TRUE(russian.has_value());
    EXPECT_EQ(russian->groupCount(), 1);
    EXPECT_EQ(russian->keyCodeOrUsPosition(XkbKeymap::keysymOfCharacter(U'd')), 40);
    EXPECT_EQ(russian->keyCodeOrUsPosition(XkbKeymap::keysymOfCharacter(U'z')), 52);

    const auto french = XkbKeymap::fromNames("fr,ru", ",", 1);
    ASSERT_TRUE(french.has_value());
    EXPECT_EQ(french->keyCodeOrUsPosition(XkbKeymap::keysymOfCharacter(U'z')), 25) << "the French key, not the US place";
    EXPECT_EQ(french->keyCodeOrUsPosition(XkbKeymap::keysymOfCharacter(U'\u00DF')), std::nullopt) << "no layout has it";
}
