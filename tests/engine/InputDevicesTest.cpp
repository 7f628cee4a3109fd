/*
 * Drives the keyboard, mouse and joystick through the InputEvents source they are built on,
 * feeding them synthetic SDL key and wheel events pushed onto SDL's queue. Each Update reads the
 * queued events into that device's state, which the tests then query. Message boxes go to a sink,
 * so the errors a device reports are compared as text and caption.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/mouse.h"
#include "platform/InputEvents.h"
#include "platform/MessageBox.h"

namespace
{
// Captures the message boxes the devices show.
class InputDevicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBox::SetSink([this](const std::string& p_text, const std::string& p_caption) {
            m_boxes.emplace_back(p_text, p_caption);
        });
    }

    void TearDown() override { MessageBox::ResetSink(); }

    // Pushed events wait on SDL's queue until the next device Update reads them.
    void PushKey(SDL_Scancode p_key, bool p_down)
    {
        SDL_Event event = {};
        event.type = p_down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = p_down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = p_key;
        SDL_PushEvent(&event);
    }

    void PushWheel(int p_notches)
    {
        SDL_Event event = {};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = p_notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&event);
    }

    std::vector<std::pair<std::string, std::string>> m_boxes;
};

TEST_F(InputDevicesTest, DevicesWithoutTheServiceSayWhyAndReadAsNothing)
{
    // Never opened, so each device fails to start: the keyboard and mouse each show one box, the
    // joystick shows none, and all then read as idle.
    InputEvents closed;
    Keyboard keyboard(&closed);
    Mouse mouse(&closed);
    Joystick joystick(&closed);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Failed to create keyboard device.", "ERROR"},
        {"Failed create mouse interface.", "ERROR"},
    };
    EXPECT_EQ(m_boxes, expected);

    EXPECT_FALSE(keyboard.Update());
    mouse.Update();
    joystick.Update();
    EXPECT_FALSE(keyboard.IsAnyKeyDown());
    // Set to −1 so the test sees GetMovement actually write zeros.
    int dx = -1;
    int dy = -1;
    mouse.GetMovement(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(mouse.GetWheel(), 0);
    EXPECT_FALSE(mouse.IsButtonDown(0));
    EXPECT_EQ(joystick.GetCount(), 0);
    EXPECT_EQ(joystick.FindPressedButton(), -1);
    EXPECT_EQ(joystick.FindMovedAxis(), -1);
}

// A read that fails must not bring back the state of the poll before last: one
// press of a key or one turn of the wheel is seen by exactly one frame.
TEST_F(InputDevicesTest, FailedReadKeepsTheLastState)
{
    InputEvents events;
    ASSERT_TRUE(events.Open()) << SDL_GetError();
    Keyboard keyboard(&events);
    Mouse mouse(&events);

    PushKey(SDL_SCANCODE_W, true);
    PushWheel(1);
    ASSERT_TRUE(keyboard.Update());
    mouse.Update();
    // 17 is the code the W scancode arrives as.
    ASSERT_TRUE(keyboard.WasKeyPressed(17));
    ASSERT_GT(mouse.GetWheel(), 0);

    PushKey(SDL_SCANCODE_W, false);
    ASSERT_TRUE(keyboard.Update());
    mouse.Update();
    ASSERT_FALSE(keyboard.IsKeyDown(17));
    ASSERT_EQ(mouse.GetWheel(), 0);

    // After Release each read fails; the key pressed and the wheel turned two polls back must not
    // come back into view.
    keyboard.Release();
    mouse.Release();
    EXPECT_FALSE(keyboard.Update());
    mouse.Update();
    EXPECT_FALSE(keyboard.WasKeyPressed(17));
    EXPECT_FALSE(keyboard.IsKeyDown(17));
    EXPECT_EQ(mouse.GetWheel(), 0);
}

TEST_F(InputDevicesTest, KeyCodesOutsideTheBoardAreNeverDown)
{
    InputEvents events;
    ASSERT_TRUE(events.Open()) << SDL_GetError();
    Keyboard keyboard(&events);
    PushKey(SDL_SCANCODE_ESCAPE, true);
    ASSERT_TRUE(keyboard.Update());
    // Codes below 0 or from 256 upward must read as not down, not pressed and not released.
    for (int key : {-1, 256, 1000})
    {
        EXPECT_FALSE(keyboard.IsKeyDown(key)) << key;
        EXPECT_FALSE(keyboard.WasKeyPressed(key)) << key;
        EXPECT_FALSE(keyboard.WasKeyReleased(key)) << key;
    }
    EXPECT_TRUE(keyboard.IsKeyDown(1));
    // Letting Escape go again leaves no held key for later tests.
    PushKey(SDL_SCANCODE_ESCAPE, false);
    keyboard.Update();
}
}
