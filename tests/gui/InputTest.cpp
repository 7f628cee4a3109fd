#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/Binding.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyConfig.h"
#include "engine/input/Keyboard.h"
#include "engine/shell/Mode.h"
#include "engine/input/mouse.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/StubMode.h"

namespace
{
// The real application with a mode that stays and does nothing (so that
// passes only poll the devices) and the default bindings (no configuration
// file, in a fresh working folder), for what input does with the window: the
// cursor on the screen and the devices across a display change. The devices
// alone are tested without a window in tests/input.
class InputTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // A file that does not exist: every action gets its default.
        m_missingConfig = PathOf("config.ini");
        g_keyConfig.SetFile(m_missingConfig.c_str());
        m_harness.SetModeFactory([](int) -> Mode* { return new StubMode(); });
        ASSERT_TRUE(m_harness.Start());
        ASSERT_NE(Input(), nullptr);
    }

    void TearDown() override
    {
        m_harness.Stop();
        g_keyConfig.SetFile(nullptr);
        ScratchFolder::TearDown();
    }

    InputSystem* Input() { return m_harness.App().GetInput(); }

    // One pass of the main loop: update, draw, poll, input.
    void Frame() { ASSERT_TRUE(m_harness.RunPasses(1)); }

    void ExpectAction(int p_action, bool p_pressed, bool p_down, const std::string& p_where)
    {
        EXPECT_EQ(Input()->WasActionPressed(p_action), p_pressed) << p_where;
        EXPECT_EQ(Input()->IsActionDown(p_action), p_down) << p_where;
    }

    GuiHarness m_harness;
    std::string m_missingConfig;
};

TEST_F(InputTest, ReacquireKeepsBindingsAndForgetsHeldKeys)
{
    Input()->SetBinding(InputSystem::MENU, Binding::KEYBOARD, 16);
    m_harness.KeyDown(SDL_SCANCODE_Q);
    Frame();
    EXPECT_TRUE(Input()->IsActionDown(InputSystem::MENU));
    Input()->Reacquire();
    Frame();
    EXPECT_FALSE(Input()->IsActionDown(InputSystem::MENU));
    EXPECT_EQ(Input()->GetBinding(InputSystem::MENU)->m_code, 16u);
    m_harness.KeyDown(SDL_SCANCODE_Q);
    Frame();
    ExpectAction(InputSystem::MENU, true, true, "pressed again after the display change");
    EXPECT_TRUE(m_harness.Boxes().empty());
}

// The pointer moves twice the raw counts and its drawn corner stays on the
// 1024 x 768 logical screen.
TEST_F(InputTest, CursorFollowsTheMouse)
{
    Cursor cursor;
    ASSERT_TRUE(cursor.Load("not read", 0, 0, Input()->GetMouse()));
    const struct
    {
        double m_startX;
        double m_startY;
        int m_dx;
        int m_dy;
        double m_x;
        double m_y;
    } moves[] = {
        {0, 0, 20, 0, 40, 0},        {100, 100, -7, 11, 86, 122},  {900, 0, 300, 0, 1023, 0},   {3, 1, -5, -5, 0, 0},
        {500, 700, 0, 34, 500, 767}, {1023, 767, 1, 1, 1023, 767}, {0, 0, 512, 384, 1023, 767},
    };
    for (const auto& move : moves)
    {
        cursor.SetPosition(static_cast<float>(move.m_startX), static_cast<float>(move.m_startY));
        m_harness.MouseMove(move.m_dx, move.m_dy);
        Frame();
        EXPECT_TRUE(cursor.Update(0.016f));
        std::string where = "from (" + std::to_string(move.m_startX) + ", " + std::to_string(move.m_startY) + ") by (" +
                            std::to_string(move.m_dx) + ", " + std::to_string(move.m_dy) + ")";
        EXPECT_DOUBLE_EQ(cursor.GetX(), move.m_x) << where;
        EXPECT_DOUBLE_EQ(cursor.GetY(), move.m_y) << where;
    }
    // No movement in a poll leaves it where it is.
    Frame();
    cursor.Update(0.016f);
    EXPECT_DOUBLE_EQ(cursor.GetX(), 1023);
}

TEST_F(InputTest, CursorReportsCornerPlusHotSpotAndTheLeftButton)
{
    Cursor cursor;
    ASSERT_TRUE(cursor.Load("art\\cursor.bmp", 0.5f, 3.25f, Input()->GetMouse()));
    // A second load changes nothing, neither the hot spot nor the mouse.
    EXPECT_FALSE(cursor.Load("art\\cursor.bmp", 9, 9, nullptr));
    EXPECT_TRUE(cursor.IsLoaded());

    int x = -1;
    int y = -1;
    cursor.SetPosition(10.7f, 20.2f);
    EXPECT_FALSE(cursor.GetPosition(x, y));
    EXPECT_EQ(x, 11); // 10.7 + 0.5, fraction dropped
    EXPECT_EQ(y, 23); // 20.2 + 3.25

    // The reported point is not clamped: the hot spot may reach past the edge.
    cursor.SetPosition(1023, 767);
    cursor.GetPosition(x, y);
    EXPECT_EQ(x, 1023);
    EXPECT_EQ(y, 770);

    m_harness.MouseButton(SDL_BUTTON_LEFT, true);
    Frame();
    EXPECT_TRUE(cursor.GetPosition(x, y));
    m_harness.MouseButton(SDL_BUTTON_RIGHT, true);
    m_harness.MouseButton(SDL_BUTTON_LEFT, false);
    Frame();
    EXPECT_FALSE(cursor.GetPosition(x, y));
}

TEST_F(InputTest, CursorCutsItsPositionTowardsZero)
{
    Cursor cursor;
    ASSERT_TRUE(cursor.Load("art\\cursor.bmp", 0, 0, Input()->GetMouse()));
    int x = -1;
    int y = -1;
    cursor.SetPosition(10.7f, 20.2f);
    cursor.GetPosition(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

TEST_F(InputTest, FirstModeLoadsTheGlobalCursorWithTheInputSystemsMouse)
{
    ASSERT_TRUE(g_cursor.IsLoaded());
    EXPECT_FALSE(g_cursor.Load("art\\cursor.bmp", 5, 5, nullptr));
    g_cursor.SetPosition(100, 100);
    m_harness.MouseMove(10, -10);
    m_harness.MouseButton(SDL_BUTTON_LEFT, true);
    Frame();
    g_cursor.Update(0.016f);
    int x = -1;
    int y = -1;
    EXPECT_TRUE(g_cursor.GetPosition(x, y));
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 80);
    m_harness.MouseButton(SDL_BUTTON_LEFT, false);
}
}
