/*
 * Wraps libxkbcommon keymaps and searches them for the key that types a symbol. A keymap comes
 * from the X server or from layout names; both paths construct the object only with a non-null
 * keymap, which the other methods rely on without checking. find searches groups, keys and levels,
 * and keyCodeOrUsPosition runs it on this keymap, then on a shared US one. Copies of an XkbKeymap
 * share one reference-counted keymap.
 */
#include "platform/linux/xkb_keymap.h"

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
std::shared_ptr<xkb_context> newContext()
{
    // shared_ptr runs a custom deleter even when it was given null, hence the check inside.
    return std::shared_ptr<xkb_context>(xkb_context_new(XKB_CONTEXT_NO_FLAGS), [](xkb_context* context) {
        if (context)
            xkb_context_unref(context);
    });
}

std::shared_ptr<xkb_keymap> owned(xkb_keymap* keymap)
{
    if (!keymap)
        return nullptr;
    return std::shared_ptr<xkb_keymap>(keymap, xkb_keymap_unref);
}

bool sameSymbol(xkb_keysym_t symbol, xkb_keysym_t wanted)
{
    if (symbol == wanted)
        return true;
    // Two keysyms can type one character: 0x6c1 and 0x1000430 both give U+0430. Zero means no
    // character; without that test Shift and Control would match each other.
    const uint32_t character = xkb_keysym_to_utf32(wanted);
    return character != 0 && xkb_keysym_to_utf32(symbol) == character;
}
}  // namespace

std::optional<XkbKeymap> XkbKeymap::ofDisplay(xcb_connection_t* connection)
{
    // The extension must be set up on the connection before the device and keymap calls below.
    if (!connection || !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return std::nullopt;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    const auto context = newContext();
    if (device < 0 || !context)
        return std::nullopt;
    auto keymap = owned(xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return std::nullopt;
    // The state is needed only to read the active group, so it is released right after.
    xkb_state* state = xkb_x11_state_new_from_device(keymap.get(), connection, device);
    if (!state)
        return std::nullopt;
    const auto active = int(xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
    xkb_state_unref(state);
    return XkbKeymap(std::move(keymap), active);
}

std::optional<XkbKeymap> XkbKeymap::fromNames(const char* layouts, const char* variants, int activeGroup)
{
    const auto context = newContext();
    if (!context)
        return std::nullopt;
    const xkb_rule_names names{"evdev", "pc105", layouts, variants, nullptr};
    auto keymap = owned(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return std::nullopt;
    return XkbKeymap(std::move(keymap), activeGroup);
}

uint32_t XkbKeymap::keysymOfCharacter(char32_t character)
{
    return xkb_utf32_to_keysym(character);
}

std::string XkbKeymap::text() const
{
    // The caller owns the returned string and must free it; a failure becomes empty text.
    char* text = xkb_keymap_get_as_string(m_keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
    std::string result = text ? text : "";
    free(text);
    return result;
}

int XkbKeymap::groupCount() const
{
    return int(xkb_keymap_num_layouts(m_keymap.get()));
}

std::optional<XkbKeymap::Key> XkbKeymap::find(uint32_t keysym, Levels levels) const
{
    xkb_keymap* keymap = m_keymap.get();
    if (keysym == XKB_KEY_NoSymbol)
        return std::nullopt;
    const auto groups = int(xkb_keymap_num_layouts(keymap));
    // Active group first: with group 1 active of three, the order is 1, 0, 2.
    std::vector<int> order{m_activeGroup};
    for (int group = 0; group < groups; ++group) {
        if (group != m_activeGroup)
            order.push_back(group);
    }
    const xkb_mod_index_t shift = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
    for (const int group : order) {
        for (xkb_keycode_t keyCode = xkb_keymap_min_keycode(keymap); keyCode <= xkb_keymap_max_keycode(keymap); ++keyCode) {
            const xkb_layout_index_t keyGroups = xkb_keymap_num_layouts_for_key(keymap, keyCode);
            // Skipping keys without groups also avoids a modulo by zero below.
            if (keyGroups == 0)
                continue;
            // A key with fewer groups than the keymap wraps, as the server does by default.
            const xkb_layout_index_t layout = xkb_layout_index_t(group) % keyGroups;
            const xkb_level_index_t levelCount =
                levels == Levels::base ? 1 : std::min<xkb_level_index_t>(2, xkb_keymap_num_levels_for_key(keymap, keyCode, layout));
            for (xkb_level_index_t level = 0; level < levelCount; ++level) {
                if (level > 0) {
                    // Only a level that Shift alone reaches.
                    xkb_mod_mask_t masks[4];
                    // With Shift at modifier index 0 the wanted mask is 1; a level reached only by
                    // Shift together with another modifier has other masks and is skipped.
                    const size_t count = xkb_keymap_key_get_mods_for_level(keymap, keyCode, layout, level, masks, 4);
                    if (shift == XKB_MOD_INVALID || std::find(masks, masks + count, xkb_mod_mask_t(1u << shift)) == masks + count)
                        continue;
                }
                const xkb_keysym_t* symbols = nullptr;
                const int count = xkb_keymap_key_get_syms_by_level(keymap, keyCode, layout, level, &symbols);
                for (int index = 0; index < count; ++index) {
                    // The group searched is returned, not the wrapped layout: a one-group key
                    // found for group 1 is read at layout 0 but reports 1.
                    if (sameSymbol(symbols[index], keysym))
                        return Key{int(keyCode), group, level > 0};
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<int> XkbKeymap::keyCodeOrUsPosition(uint32_t keysym) const
{
    if (const auto key = find(keysym))
        return key->keyCode;
    // Compiled once: the US layout never changes.
    static const std::optional<XkbKeymap> us = fromNames("us", "");
    // Under a Russian-only keymap Latin c is not found above, so the US keymap supplies its place,
    // key code 54.
    if (const auto key = us ? us->find(keysym) : std::nullopt)
        return key->keyCode;
    return std::nullopt;
}
