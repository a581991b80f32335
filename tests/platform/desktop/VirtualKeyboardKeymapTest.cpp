// The keymap of the Wayland virtual keyboard, read back with xkbcommon as a
// program reads it: each character on its own key, in order, as itself
// (capitals stay capitals, letters of every script, symbols no layout has),
// line ends and tabs as Return and Tab, and no modifier held.
#include "platform/desktop/WaylandTyping.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

struct TKeymapCase {
    const char* Name;
    std::u32string Characters;
};

TEST(VirtualKeyboardKeymap, EachCharacterIsItsOwnKeyAndNothingIsHeld) {
    const TKeymapCase cases[] = {
        {"digits and separators", U"0123456789-/:., "},
        {"Latin of both cases", U"aZ"},
        {"Latin-1 and Latin Extended", U"éßñÆŒ"},
        {"Greek and Cyrillic capitals", U"ΩЯ"},
        {"Cyrillic small", U"февраля"},
        {"Japanese and Chinese", U"年月日木曜"},
        {"symbols", U"€✓«»@|~^`{}[]\\'\"&%"},
        {"line end and tab", U"\n\t"},
    };
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref);
    ASSERT_TRUE(context);
    for (const TKeymapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text =
            VirtualKeyboardKeymap(std::vector<char32_t>(c.Characters.begin(), c.Characters.end()));
        ASSERT_FALSE(text.empty());
        std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
            xkb_keymap_new_from_string(context.get(), text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                       XKB_KEYMAP_COMPILE_NO_FLAGS),
            &xkb_keymap_unref);
        ASSERT_TRUE(keymap);
        std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state(xkb_state_new(keymap.get()),
                                                                     &xkb_state_unref);
        for (std::size_t i = 0; i < c.Characters.size(); ++i) {
            const xkb_keycode_t code = static_cast<xkb_keycode_t>(9 + i);
            const char32_t expected = c.Characters[i];
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(state.get(), code);
            if (expected == U'\n')
                EXPECT_EQ(sym, static_cast<xkb_keysym_t>(XKB_KEY_Return));
            else if (expected == U'\t')
                EXPECT_EQ(sym, static_cast<xkb_keysym_t>(XKB_KEY_Tab));
            else
                EXPECT_EQ(xkb_state_key_get_utf32(state.get(), code),
                          static_cast<uint32_t>(expected))
                    << "key " << code;
        }
        // No key beyond the characters'.
        EXPECT_EQ(xkb_state_key_get_one_sym(state.get(), 9 + c.Characters.size()),
                  static_cast<xkb_keysym_t>(XKB_KEY_NoSymbol));
        // The usual modifiers are there, and none is held.
        for (const char* name : {XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CAPS, XKB_MOD_NAME_CTRL,
                                 XKB_MOD_NAME_ALT, XKB_MOD_NAME_NUM, XKB_MOD_NAME_LOGO}) {
            SCOPED_TRACE(name);
            EXPECT_NE(xkb_keymap_mod_get_index(keymap.get(), name), XKB_MOD_INVALID);
            EXPECT_EQ(xkb_state_mod_name_is_active(state.get(), name, XKB_STATE_MODS_EFFECTIVE), 0);
        }
    }
}

} // namespace
