/*
 * Drives one key-binding row for ACCELERATE through the real application and checks its button
 * caption, the binding the input system then holds, and the ACCELERATE line in config.ini. Each
 * capture follows the same order: a click on the button starts it, the keyboard, mouse or joystick
 * input is injected, and two passes let the button see it. Each test also releases what it pressed
 * and runs two more passes before the next capture or teardown.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WidgetHost.h"
#include "engine/shell/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/KeyBindRow.h"
#include "engine/input/KeyConfig.h"

namespace
{
// Row origin; the button's place below is worked out from it.
constexpr int ROW_X = 100;
constexpr int ROW_Y = 200;
// A point on the key button: its right edge is 400 units from the row's left.
constexpr int BUTTON_X = ROW_X + 400 - 100;
// The button is 30 high from ROW_Y, so 215 hits it vertically; BUTTON_X is 400, inside the
// 300..500 span of a 200-wide button whose right edge sits at ROW_X + 400.
constexpr int BUTTON_Y = ROW_Y + 15;

// A key-binding row for ACCELERATE, run by the real application with the
// default bindings and a configuration file in the scratch folder.
class KeyBindTest : public WidgetHost
{
protected:
    void SetUp() override
    {
        WidgetHost::SetUp();
        // Lets virtual joystick events through while the test window lacks focus, so the joystick
        // test sees its button and axis changes.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        m_row = std::make_unique<KeyBindRow>(&g_cursor);
        m_row->SetAction(InputSystem::ACCELERATE);
        m_row->SetPosition(ROW_X, ROW_Y);
        Host({m_row.get()});
    }

    void TearDown() override
    {
        // The host lets go of the row before the row is destroyed, so it never holds a pointer to
        // a freed widget.
        Host({});
        m_row.reset();
        for (SDL_Joystick* stick : m_sticks)
            SDL_JoystickClose(stick);
        // Removes the virtual joysticks the tests attached, so later tests start without them.
        while (SDL_NumJoysticks() > 0)
            SDL_JoystickDetachVirtual(0);
        WidgetHost::TearDown();
    }

    // Clicks the key button; it then waits for an input.
    void StartCapture()
    {
        Click(BUTTON_X, BUTTON_Y);
        ASSERT_TRUE(m_row->GetButton().IsCapturing());
        ASSERT_STREQ(m_row->GetButton().GetCaption(), "Hit Any Key");
    }

    // The input reaches the button at the second pass.
    void Seen() { Pass(2); }

    std::string ConfigLine()
    {
        const std::string text = ReadFile("config.ini");
        const size_t at = text.find("ACCELERATE=");
        if (at == std::string::npos)
            return "";
        // Without a line break after the entry, find_first_of gives npos and substr stops at the
        // end of the text.
        return text.substr(at, text.find_first_of("\r\n", at) - at);
    }

    // Dereferences the binding without a check, so ACCELERATE must have a binding.
    const Binding& Bound() { return *m_harness.App().GetInput()->GetBinding(InputSystem::ACCELERATE); }

    std::unique_ptr<KeyBindRow> m_row;
    std::vector<SDL_Joystick*> m_sticks;
};

TEST_F(KeyBindTest, FreshRowShowsTheActionsBinding)
{
    EXPECT_STREQ(m_row->GetButton().GetCaption(), "NUMPAD8");
    EXPECT_EQ(m_row->GetButton().GetWidth(), 200u);
    EXPECT_EQ(m_row->GetButton().GetHeight(), 30u);
    // The 200-wide button is right-aligned to the row's default width of 400.
    EXPECT_EQ(m_row->GetButton().GetX() + 200, ROW_X + 400);
    EXPECT_EQ(m_row->GetButton().GetY(), ROW_Y);
    m_row->SetWidth(300);
    // Narrowing the row to 300 moves the button so its right edge follows the new width.
    EXPECT_EQ(m_row->GetButton().GetX() + 200, ROW_X + 300);
}

TEST_F(KeyBindTest, CapturedKeyBindsTheActionAndIsWritten)
{
    StartCapture();
    m_harness.KeyDown(SDL_SCANCODE_Q);
    Seen();
    m_harness.KeyUp(SDL_SCANCODE_Q);
    Pass(2);
    EXPECT_FALSE(m_row->GetButton().IsCapturing());
    EXPECT_STREQ(m_row->GetButton().GetCaption(), "Q");
    EXPECT_EQ(Bound().m_device, Binding::KEYBOARD);
    // Q is stored as keyboard code 16.
    EXPECT_EQ(Bound().m_code, 16u);
    EXPECT_EQ(ConfigLine(), "ACCELERATE=Q");
}

TEST_F(KeyBindTest, MouseButtonsAndWheelCanBeCaptured)
{
    struct Case
    {
        const char* m_name;
        int m_wheel;
        uint8_t m_button;
        const char* m_caption;
    };
    const Case cases[] = {
        {"wheel down", -1, 0, "MWHEEL_DOWN"},
        {"wheel up", 2, 0, "MWHEEL_UP"},
        {"right button", 0, SDL_BUTTON_RIGHT, "RIGHT_MOUSE"},
        {"left button after the click that started it", 0, SDL_BUTTON_LEFT, "LEFT_MOUSE"},
    };
    for (const Case& c : cases)
    {
        StartCapture();
        if (c.m_wheel != 0)
            m_harness.MouseWheel(c.m_wheel);
        else
            m_harness.MouseButton(c.m_button, true);
        Seen();
        if (c.m_wheel == 0)
            m_harness.MouseButton(c.m_button, false);
        Pass(2);
        EXPECT_STREQ(m_row->GetButton().GetCaption(), c.m_caption) << c.m_name;
        EXPECT_EQ(ConfigLine(), std::string("ACCELERATE=") + c.m_caption) << c.m_name;
    }
}

TEST_F(KeyBindTest, MouseButtonBeatsAKeyInTheSameFrame)
{
    StartCapture();
    m_harness.KeyDown(SDL_SCANCODE_W);
    m_harness.MouseButton(SDL_BUTTON_RIGHT, true);
    // The wheel counts only when nothing else answered.
    m_harness.MouseWheel(1);
    Seen();
    m_harness.KeyUp(SDL_SCANCODE_W);
    m_harness.MouseButton(SDL_BUTTON_RIGHT, false);
    Pass(2);
    EXPECT_STREQ(m_row->GetButton().GetCaption(), "RIGHT_MOUSE");
    EXPECT_EQ(Bound().m_device, Binding::MOUSE);
    // The right mouse button is stored as mouse code 1.
    EXPECT_EQ(Bound().m_code, 1u);
}

TEST_F(KeyBindTest, JoystickButtonsAndAxesCanBeCaptured)
{
    // A virtual controller with 8 axes, 16 buttons and no hats; Reacquire makes the input system
    // pick it up.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 8, 16, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    m_sticks.push_back(stick);
    m_harness.App().GetInput()->Reacquire();
    Pass(2);

    StartCapture();
    SDL_JoystickSetVirtualButton(stick, 3, SDL_PRESSED);
    Seen();
    // Button index 3 is shown one-based as JOY4.
    EXPECT_STREQ(m_row->GetButton().GetCaption(), "JOY4");
    EXPECT_EQ(Bound().m_device, Binding::JOYSTICK_BUTTON);
    EXPECT_EQ(Bound().m_code, 3u);
    SDL_JoystickSetVirtualButton(stick, 3, SDL_RELEASED);
    Pass(2);

    StartCapture();
    // Axis 1 pushed to its positive side: half-axis 2 x 1 + 1.
    SDL_JoystickSetVirtualAxis(stick, 1, 30000);
    Seen();
    EXPECT_EQ(Bound().m_device, Binding::JOYSTICK_AXIS);
    EXPECT_EQ(Bound().m_code, 3u);
    EXPECT_STREQ(m_row->GetButton().GetCaption(), "AXIS4");
    EXPECT_EQ(ConfigLine(), "ACCELERATE=AXIS4");
    SDL_JoystickSetVirtualAxis(stick, 1, 0);
    Pass(2);
}

TEST_F(KeyBindTest, ConfigurationIsWrittenOncePerChange)
{
    // A single pass is enough to write the shown binding.
    Pass();
    // The first update writes the binding the row shows.
    EXPECT_EQ(ConfigLine(), "ACCELERATE=NUMPAD8");
    std::filesystem::remove("config.ini");
    Pass(20);
    // Twenty passes without a change leave the removed file absent.
    EXPECT_FALSE(std::filesystem::exists("config.ini")) << "unchanged: not written again";

    StartCapture();
    EXPECT_FALSE(std::filesystem::exists("config.ini")) << "waiting changes nothing";
    m_harness.KeyDown(SDL_SCANCODE_E);
    Seen();
    m_harness.KeyUp(SDL_SCANCODE_E);
    // The new binding is written as soon as the press is seen, before the key is released.
    EXPECT_EQ(ConfigLine(), "ACCELERATE=E");
    std::filesystem::remove("config.ini");
    Pass(20);
    EXPECT_FALSE(std::filesystem::exists("config.ini"));
}

TEST_F(KeyBindTest, KeyCodeZeroShowsAnEmptyCaption)
{
    // Code 0 has no key name, so the caption is empty.
    m_row->GetButton().SetBinding(Binding::KEYBOARD, 0);
    EXPECT_STREQ(m_row->GetButton().GetCaption(), "");
}
}
