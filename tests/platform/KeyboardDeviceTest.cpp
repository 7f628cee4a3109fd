#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "engine/input/KeyNameTable.h"
#include "platform/InputEvents.h"
#include "platform/KeyboardDevice.h"

namespace
{
// Every key the binding names offer must be reachable from some physical key,
// and no physical key may land on a code without a name (it could never be
// written to the configuration file). Four keys exist on no keyboard the
// platform reports: the old Japanese UNDERLINE, AX and UNLABELED, and WAKE.
TEST(KeyboardDeviceTest, ScancodesCoverEveryNamedKey)
{
    std::set<int> reached;
    for (int scancode = -1; scancode <= SDL_NUM_SCANCODES; ++scancode)
    {
        int code = KeyboardDevice::CodeOfScancode(scancode);
        if (code < 0)
            continue;
        ASSERT_LT(code, KeyNameTable::NUM_KEY_NAMES) << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        EXPECT_STRNE(g_keyNames.GetKeyName(code), "") << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        reached.insert(code);
    }
    const std::set<int> unreachable = {147, 150, 151, 227};
    for (int code = 1; code < KeyNameTable::NUM_KEY_NAMES; ++code)
    {
        if (*g_keyNames.GetKeyName(code) == '\0')
            continue;
        EXPECT_EQ(reached.count(code) == 1, unreachable.count(code) == 0) << g_keyNames.GetKeyName(code);
    }
}

TEST(KeyboardDeviceTest, PhysicalPositionsNotCharacters)
{
    const struct
    {
        SDL_Scancode m_scancode;
        int m_code;
    } keys[] = {
        {SDL_SCANCODE_Q, 16},
        {SDL_SCANCODE_A, 30},
        {SDL_SCANCODE_Z, 44},
        {SDL_SCANCODE_KP_8, 72},
        {SDL_SCANCODE_UP, 200},
        {SDL_SCANCODE_KP_ENTER, 156},
        {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_KP_DIVIDE, 181},
        {SDL_SCANCODE_SLASH, 53},
        {SDL_SCANCODE_KP_PERIOD, 83},
        {SDL_SCANCODE_DELETE, 211},
        {SDL_SCANCODE_GRAVE, 41},
        {SDL_SCANCODE_NONUSBACKSLASH, 86},
        {SDL_SCANCODE_LGUI, 219},
        {SDL_SCANCODE_UNKNOWN, -1},
    };
    for (const auto& key : keys)
        EXPECT_EQ(KeyboardDevice::CodeOfScancode(key.m_scancode), key.m_code) << SDL_GetScancodeName(key.m_scancode);
}

// The window system's key numbers (the kernel's input codes + 8) name the
// same physical keys as the scan codes: a key held at start-up is read by them.
TEST(KeyboardDeviceTest, WindowSystemKeyNumbersNameTheSameKeys)
{
    const struct
    {
        int m_keycode;
        SDL_Scancode m_scancode;
    } keys[] = {
        {9, SDL_SCANCODE_ESCAPE},          {24, SDL_SCANCODE_Q},     {38, SDL_SCANCODE_A},
        {65, SDL_SCANCODE_SPACE},          {80, SDL_SCANCODE_KP_8},  {91, SDL_SCANCODE_KP_PERIOD},
        {94, SDL_SCANCODE_NONUSBACKSLASH}, {96, SDL_SCANCODE_F12},   {104, SDL_SCANCODE_KP_ENTER},
        {105, SDL_SCANCODE_RCTRL},         {111, SDL_SCANCODE_UP},   {119, SDL_SCANCODE_DELETE},
        {127, SDL_SCANCODE_PAUSE},         {133, SDL_SCANCODE_LGUI}, {135, SDL_SCANCODE_APPLICATION},
    };
    for (const auto& key : keys)
        EXPECT_EQ(KeyboardDevice::CodeOfX11Keycode(key.m_keycode), KeyboardDevice::CodeOfScancode(key.m_scancode))
            << SDL_GetScancodeName(key.m_scancode);
    for (int unknown : {0, 7, 8, 92, 255, 256, -1})
        EXPECT_EQ(KeyboardDevice::CodeOfX11Keycode(unknown), -1) << unknown;
}

// Without the event service there is no keyboard to read.
TEST(KeyboardDeviceTest, NeedsAnOpenService)
{
    KeyboardDevice keyboard;
    InputEvents closed;
    EXPECT_FALSE(keyboard.Open(nullptr));
    EXPECT_FALSE(keyboard.Open(&closed));
    uint8_t keys[KeyboardDevice::NUM_KEYS] = {};
    EXPECT_FALSE(keyboard.GetState(keys));
}
}
