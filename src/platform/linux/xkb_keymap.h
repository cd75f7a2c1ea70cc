#pragma once
// A keyboard's keymap (xkbcommon) and the keys in it that type a symbol. A keymap may hold several
// layout groups ("fr,ru"): a symbol is looked for in the active group first, then in the others in
// order, so that a shortcut's Latin letter is found on the Latin group while a Cyrillic one is
// active. Key codes are X key codes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct xcb_connection_t;
struct xkb_keymap;

class XkbKeymap {
public:
    // Which levels of a key count: the base one only (as shortcuts are matched), or the Shift one too
    // (as characters are typed).
    enum class Levels { base, baseAndShift };
    struct Key {
        int keyCode;
        int group;  // the layout group in which the key types the symbol
        bool shifted = false;  // at the Shift level
        friend bool operator==(const Key&, const Key&) = default;
    };

    // The keymap of the X server's core keyboard as it stands, with its active group; none without
    // the XKB extension.
    static std::optional<XkbKeymap> ofDisplay(xcb_connection_t* connection);
    // A keymap from comma-separated layout and variant lists, compiled with the evdev rules of X
    // servers; none when the names are unknown.
    static std::optional<XkbKeymap> fromNames(const char* layouts, const char* variants, int activeGroup = 0);

    // The keysym that types a character (a Unicode code point).
    static uint32_t keysymOfCharacter(char32_t character);

    // The keymap in xkbcomp's text form: equal for equal keymaps, whatever group is active.
    std::string text() const;
    int activeGroup() const { return m_activeGroup; }
    int groupCount() const;

    // The first key, in increasing key code, that types the keysym in the active group; else the
    // same in each other group in order. Symbols match by keysym or by the character they type.
    std::optional<Key> find(uint32_t keysym, Levels levels = Levels::base) const;
    // The key found in some group, else the key at the symbol's place on the US layout (as toolkits
    // match shortcuts under layouts without Latin letters); none when neither has one.
    std::optional<int> keyCodeOrUsPosition(uint32_t keysym) const;

private:
    XkbKeymap(std::shared_ptr<xkb_keymap> keymap, int activeGroup) : m_keymap(std::move(keymap)), m_activeGroup(activeGroup) {}

    std::shared_ptr<xkb_keymap> m_keymap;
    int m_activeGroup = 0;
};
