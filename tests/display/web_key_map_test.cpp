// The web driver's key names map onto the virtual keys the sdl driver gives for
// the same keys (the table is plain C++, so it is tested in the native build).
#include <gtest/gtest.h>

#include "display/web/key_map.h"

namespace gdisuite::display {
namespace {

struct KeyCase {
    const char* code;
    const char* key;
    unsigned vk;
};

class WebKeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WebKeyMap, GivesThePlatformsVirtualKey) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(VirtualKeyFromDomKey(c.code, c.key), c.vk) << c.code << " / " << c.key;
}

INSTANTIATE_TEST_SUITE_P(Keys, WebKeyMap,
                         ::testing::Values(KeyCase{"KeyA", "a", 'A'}, KeyCase{"KeyA", "A", 'A'},
                                           // A layout's letter wins over the physical key (AZERTY: the Q key says "a").
                                           KeyCase{"KeyQ", "a", 'A'}, KeyCase{"KeyQ", "\xc3\xa2", 'Q'},
                                           KeyCase{"Digit1", "1", '1'}, KeyCase{"Digit1", "!", '1'},
                                           KeyCase{"Numpad1", "1", 0x61}, KeyCase{"Enter", "Enter", 0x0D},
                                           KeyCase{"NumpadEnter", "Enter", 0x0D}, KeyCase{"Escape", "Escape", 0x1B},
                                           KeyCase{"Tab", "Tab", 0x09}, KeyCase{"Backspace", "Backspace", 0x08},
                                           KeyCase{"Delete", "Delete", 0x2E}, KeyCase{"ArrowLeft", "ArrowLeft", 0x25},
                                           KeyCase{"ArrowDown", "ArrowDown", 0x28},
                                           KeyCase{"ShiftRight", "Shift", 0x10},
                                           KeyCase{"ControlLeft", "Control", 0x11}, KeyCase{"AltLeft", "Alt", 0x12},
                                           KeyCase{"F1", "F1", 0x70}, KeyCase{"F12", "F12", 0x7B},
                                           KeyCase{"Semicolon", ";", 0xBA}, KeyCase{"Quote", "'", 0xDE},
                                           // Keys the platform has no code for.
                                           KeyCase{"F13", "F13", 0}, KeyCase{"F0", "F0", 0},
                                           KeyCase{"MetaLeft", "Meta", 0}, KeyCase{"", "", 0}));

}  // namespace
}  // namespace gdisuite::display
