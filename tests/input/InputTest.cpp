/*
 * Tests the input system against events pushed onto SDL's queue and against virtual joysticks,
 * with no window. EventQueue injects key, mouse-button and wheel events and captures message boxes
 * through the MessageBox sink. InputTest gives each test a fresh InputSystem whose bindings come
 * from a configuration file that does not exist, so every action has its default. A frame is one
 * InputSystem::Update; tests queue events or set stick values, run a frame, then check each
 * action's pressed state (first frame only), down state and axis value. Joysticks attached after
 * construction appear only after Reacquire.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Binding.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyConfig.h"
#include "engine/input/Keyboard.h"
#include "engine/input/mouse.h"
#include "platform/MessageBox.h"
#include "support/InjectedEvents.h"
#include "support/ScratchFolder.h"

namespace
{
// Input as the player gives it, on SDL's event queue alone: no window, no
// display. Events are pushed the way the window system would deliver them.
class EventQueue
{
public:
    EventQueue()
    {
        // The lambda captures this, so the destructor resets the sink and copying is deleted;
        // otherwise a box shown later would write into a freed or wrong queue.
        MessageBox::SetSink([this](const std::string& p_text, const std::string& p_caption) {
            m_boxes.push_back(p_caption + ": " + p_text);
        });
    }
    ~EventQueue() { MessageBox::ResetSink(); }
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    // SDL_PushEvent copies the event into the queue, so a by-value local is enough.
    void PushEvent(SDL_Event p_event) { SDL_PushEvent(&p_event); }
    void KeyDown(SDL_Scancode p_key) { PushEvent(InjectedEvents::Key(p_key, true)); }
    void KeyUp(SDL_Scancode p_key) { PushEvent(InjectedEvents::Key(p_key, false)); }
    // Mouse button events carry the point (0, 0); only the button and its state matter to these
    // tests.
    void MouseButton(uint8_t p_button, bool p_down) { PushEvent(InjectedEvents::MouseButton(p_button, p_down, 0, 0)); }
    void MouseWheel(int p_dy) { PushEvent(InjectedEvents::MouseWheel(p_dy)); }
    // The message boxes shown, as "caption: text".
    const std::vector<std::string>& Boxes() const { return m_boxes; }

private:
    std::vector<std::string> m_boxes;
};

// The input system with the default bindings (no configuration file, in a
// fresh working folder) and virtual joysticks that the test attaches; a frame
// is one poll of the devices.
class InputTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // A file that does not exist: every action gets its default.
        m_missingConfig = PathOf("config.ini");
        // Naming a missing file in the fresh scratch folder makes every action fall back to its
        // default binding.
        g_keyConfig.SetFile(m_missingConfig.c_str());
        // Virtual sticks report with no window of this process focused.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // The system is built after the file is named and the hint is set; the first test reads
        // the defaults with no further call, so construction must load the bindings.
        m_pInput = std::make_unique<InputSystem>();
    }

    void TearDown() override
    {
        // Every opened stick is closed first; detaching index 0 repeatedly empties the list
        // because each detach shifts the remaining sticks down.
        for (SDL_Joystick* stick : m_sticks)
            SDL_JoystickClose(stick);
        while (SDL_NumJoysticks() > 0)
            SDL_JoystickDetachVirtual(0);
        m_pInput.reset();
        g_keyConfig.SetFile(nullptr);
        ScratchFolder::TearDown();
    }

    InputSystem* Input() { return m_pInput.get(); }

    // One poll of the devices, as the main loop makes after drawing.
    void Frame() { Input()->Update(); }

    // Attaches a virtual joystick with eight axes and 16 buttons; the input
    // system sees it after Reacquire.
    SDL_Joystick* AttachStick()
    {
        // Eight axes, 16 buttons and no hats; the returned index is the one SDL_JoystickOpen
        // needs.
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 8, 16, 0);
        // EXPECT is used rather than ASSERT because gtest's ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* stick = SDL_JoystickOpen(index);
        EXPECT_NE(stick, nullptr) << SDL_GetError();
        m_sticks.push_back(stick);
        return stick;
    }

    void PushStickButton(SDL_Joystick* p_stick, int p_button, bool p_down)
    {
        // The event is zero-filled, and which carries the stick's instance id so the input system
        // can match it to the right stick.
        SDL_Event event = {};
        event.type = p_down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        event.jbutton.which = SDL_JoystickInstanceID(p_stick);
        event.jbutton.button = static_cast<Uint8>(p_button);
        event.jbutton.state = p_down ? SDL_PRESSED : SDL_RELEASED;
        m_queue.PushEvent(event);
    }

    // Pressed must be true only in the first frame of a hold, while down stays true for the whole
    // hold.
    void ExpectAction(int p_action, bool p_pressed, bool p_down, const std::string& p_where)
    {
        EXPECT_EQ(Input()->WasActionPressed(p_action), p_pressed) << p_where;
        EXPECT_EQ(Input()->IsActionDown(p_action), p_down) << p_where;
    }

    EventQueue m_queue;
    std::unique_ptr<InputSystem> m_pInput;
    std::string m_missingConfig;
    std::vector<SDL_Joystick*> m_sticks;
};

TEST_F(InputTest, DevicesComeUpWithDefaultBindings)
{
    // The only message: with no window there is no pointer to hold.
    EXPECT_EQ(m_queue.Boxes(), (std::vector<std::string>{"ERROR: Failed to set mouse cooperative level."}));
    // The default codes, one per action in action order, all bound to keyboard keys.
    const uint32_t defaults[InputSystem::NUM_ACTIONS] = {17, 30, 32, 31, 75, 77, 72, 76, 71, 73, 57, 1};
    for (int action = 0; action < InputSystem::NUM_ACTIONS; ++action)
    {
        EXPECT_EQ(Input()->GetBinding(action)->m_device, Binding::KEYBOARD) << action;
        EXPECT_EQ(Input()->GetBinding(action)->m_code, defaults[action]) << action;
    }
    // Indices outside 0 to NUM_ACTIONS - 1 have no binding and return nullptr.
    EXPECT_EQ(Input()->GetBinding(-1), nullptr);
    EXPECT_EQ(Input()->GetBinding(InputSystem::NUM_ACTIONS), nullptr);
}

TEST_F(InputTest, HeldKeyIsPressedInItsFirstFrameOnly)
{
    // The key goes down before the first poll: that frame reports pressed and down, the next three
    // report down only, and the release frame reports neither. WasKeyReleased(17) shows that 17 is
    // W's code.
    m_queue.KeyDown(SDL_SCANCODE_W);
    Frame();
    ExpectAction(InputSystem::SHOOT_FORWARD, true, true, "first frame");
    for (int frame = 0; frame < 3; ++frame)
    {
        Frame();
        ExpectAction(InputSystem::SHOOT_FORWARD, false, true, "held frame " + std::to_string(frame));
    }
    m_queue.KeyUp(SDL_SCANCODE_W);
    Frame();
    ExpectAction(InputSystem::SHOOT_FORWARD, false, false, "released");
    EXPECT_TRUE(Input()->GetKeyboard()->WasKeyReleased(17));
    EXPECT_FALSE(Input()->IsAnyKeyDown());
}

TEST_F(InputTest, TapBetweenTwoPollsIsSeenOnce)
{
    // Down and up queued for the same poll: the first frame still reports pressed and down, the
    // next reports neither with the release seen. The mouse button behaves the same way.
    m_queue.KeyDown(SDL_SCANCODE_SPACE);
    m_queue.KeyUp(SDL_SCANCODE_SPACE);
    Frame();
    ExpectAction(InputSystem::INTERACT, true, true, "the frame after the tap");
    EXPECT_TRUE(Input()->IsAnyKeyDown());
    Frame();
    ExpectAction(InputSystem::INTERACT, false, false, "the frame after that");
    EXPECT_TRUE(Input()->GetKeyboard()->WasKeyReleased(57));

    m_queue.MouseButton(SDL_BUTTON_LEFT, true);
    m_queue.MouseButton(SDL_BUTTON_LEFT, false);
    Frame();
    EXPECT_TRUE(Input()->GetMouse()->WasButtonPressed(0));
    Frame();
    EXPECT_FALSE(Input()->GetMouse()->IsButtonDown(0));
}

TEST_F(InputTest, KeypadAndModifiersReadAsTheirOwnKeys)
{
    const struct
    {
        SDL_Scancode m_scancode;
        int m_code;
    } keys[] = {
        {SDL_SCANCODE_KP_4, 75},  {SDL_SCANCODE_KP_6, 77},   {SDL_SCANCODE_KP_8, 72},      {SDL_SCANCODE_KP_5, 76},
        {SDL_SCANCODE_KP_7, 71},  {SDL_SCANCODE_KP_9, 73},   {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_LCTRL, 29}, {SDL_SCANCODE_RCTRL, 157}, {SDL_SCANCODE_LSHIFT, 42},    {SDL_SCANCODE_RSHIFT, 54},
        {SDL_SCANCODE_LALT, 56},  {SDL_SCANCODE_RALT, 184},  {SDL_SCANCODE_UP, 200},       {SDL_SCANCODE_8, 9},
    };
    for (const auto& key : keys)
    {
        // Each key must set exactly its own code among all NUM_KEYS codes. For example, keypad
        // Enter reads 156 while Return reads 28. Each key is released in its own frame so no two
        // keys overlap.
        m_queue.KeyDown(key.m_scancode);
        Frame();
        for (int code = 0; code < Keyboard::NUM_KEYS; ++code)
            EXPECT_EQ(Input()->GetKeyboard()->IsKeyDown(code), code == key.m_code)
                << SDL_GetScancodeName(key.m_scancode) << " code " << code;
        m_queue.KeyUp(key.m_scancode);
        Frame();
    }

    // The default flight keys are the keypad's, whatever Num Lock says.
    const struct
    {
        SDL_Scancode m_scancode;
        int m_action;
    } flight[] = {
        {SDL_SCANCODE_KP_4, InputSystem::STRAFE_LEFT}, {SDL_SCANCODE_KP_6, InputSystem::STRAFE_RIGHT},
        {SDL_SCANCODE_KP_8, InputSystem::ACCELERATE},  {SDL_SCANCODE_KP_5, InputSystem::DECELERATE},
        {SDL_SCANCODE_KP_7, InputSystem::ROTATE_LEFT}, {SDL_SCANCODE_KP_9, InputSystem::ROTATE_RIGHT},
    };
    for (const auto& key : flight)
    {
        // Each default flight key must raise its action, pressed and down, in the frame it goes
        // down.
        m_queue.KeyDown(key.m_scancode);
        Frame();
        ExpectAction(key.m_action, true, true, SDL_GetScancodeName(key.m_scancode));
        m_queue.KeyUp(key.m_scancode);
        Frame();
    }
}

TEST_F(InputTest, WheelIsPressedButNeverDown)
{
    // Wheel up and wheel down are bound as mouse codes to the two side-shooting actions.
    Input()->SetBinding(InputSystem::SHOOT_LEFT, Binding::MOUSE, Binding::WHEEL_UP);
    Input()->SetBinding(InputSystem::SHOOT_RIGHT, Binding::MOUSE, Binding::WHEEL_DOWN);
    const struct
    {
        int m_notches;
        bool m_up;
        bool m_down;
    } frames[] = {{1, true, false},  {3, true, false},  {0, false, false},
                  {-1, false, true}, {-2, false, true}, {0, false, false}};
    // Any positive notch count presses the up action and any negative count the down action, for
    // one frame only; a frame with no turn clears both, and neither is ever down.
    for (const auto& frame : frames)
    {
        if (frame.m_notches != 0)
            m_queue.MouseWheel(frame.m_notches);
        Frame();
        std::string where = "wheel " + std::to_string(frame.m_notches);
        ExpectAction(InputSystem::SHOOT_LEFT, frame.m_up, false, where);
        ExpectAction(InputSystem::SHOOT_RIGHT, frame.m_down, false, where);
    }
    // Two turns that cancel out within one poll are no turn.
    m_queue.MouseWheel(1);
    m_queue.MouseWheel(-1);
    Frame();
    ExpectAction(InputSystem::SHOOT_LEFT, false, false, "cancelled");
    ExpectAction(InputSystem::SHOOT_RIGHT, false, false, "cancelled");
}

TEST_F(InputTest, MouseButtonsByNumber)
{
    const struct
    {
        uint8_t m_button;
        uint32_t m_code;
    } buttons[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}, {SDL_BUTTON_X1, 3}};
    // Mouse codes 0 to 3 are the left, right, middle and first extra buttons. Each is checked as
    // pressed, then held, then released.
    for (const auto& button : buttons)
    {
        std::string where = "mouse button " + std::to_string(button.m_code);
        Input()->SetBinding(InputSystem::SHOOT_BACK, Binding::MOUSE, button.m_code);
        m_queue.MouseButton(button.m_button, true);
        Frame();
        ExpectAction(InputSystem::SHOOT_BACK, true, true, where);
        Frame();
        ExpectAction(InputSystem::SHOOT_BACK, false, true, where + " held");
        m_queue.MouseButton(button.m_button, false);
        Frame();
        ExpectAction(InputSystem::SHOOT_BACK, false, false, where + " released");
    }
}

TEST_F(InputTest, JoysticksAttachedLaterArriveAtReacquire)
{
    // A stick attached after construction is missed by a frame and counted only after Reacquire.
    EXPECT_EQ(Input()->GetJoystick()->GetCount(), 0);
    AttachStick();
    Frame();
    EXPECT_EQ(Input()->GetJoystick()->GetCount(), 0);
    Input()->Reacquire();
    EXPECT_EQ(Input()->GetJoystick()->GetCount(), 1);
    // No message but the mouse's (no window to hold the pointer in).
    for (const std::string& box : m_queue.Boxes())
        EXPECT_EQ(box, "ERROR: Failed to set mouse cooperative level.");
}

TEST_F(InputTest, JoystickEnumeratedLastIsJoystickZero)
{
    // The stick attached last becomes joystick 0. A button code is the joystick number times 128
    // plus the button, so 128 + 5 is button 5 of joystick 1.
    SDL_Joystick* first = AttachStick();
    SDL_Joystick* last = AttachStick();
    Input()->Reacquire();
    ASSERT_EQ(Input()->GetJoystick()->GetCount(), 2);
    Input()->SetBinding(InputSystem::INTERACT, Binding::JOYSTICK_BUTTON, 0);   // JOY1
    Input()->SetBinding(InputSystem::MENU, Binding::JOYSTICK_BUTTON, 128 + 5); // JOY134

    SDL_JoystickSetVirtualButton(last, 0, SDL_PRESSED);
    Frame();
    ExpectAction(InputSystem::INTERACT, true, true, "button 0 of the last enumerated");
    ExpectAction(InputSystem::MENU, false, false, "button 0 of the last enumerated");
    // FindPressedButton returns the code of a button newly pressed this frame: 0 here, 133 below,
    // and -1 once the button is only held.
    EXPECT_EQ(Input()->GetJoystick()->FindPressedButton(), 0);
    // Button 0 is released here, so INTERACT reads neither pressed nor down in the next frame.
    SDL_JoystickSetVirtualButton(last, 0, SDL_RELEASED);

    SDL_JoystickSetVirtualButton(first, 5, SDL_PRESSED);
    Frame();
    ExpectAction(InputSystem::INTERACT, false, false, "button 5 of the first enumerated");
    ExpectAction(InputSystem::MENU, true, true, "button 5 of the first enumerated");
    EXPECT_EQ(Input()->GetJoystick()->FindPressedButton(), 133);
    Frame();
    ExpectAction(InputSystem::MENU, false, true, "held");
    EXPECT_EQ(Input()->GetJoystick()->FindPressedButton(), -1);
}

TEST_F(InputTest, JoystickButtonTapIsSeenOnce)
{
    SDL_Joystick* stick = AttachStick();
    Input()->Reacquire();
    Input()->SetBinding(InputSystem::SHOOT_FORWARD, Binding::JOYSTICK_BUTTON, 3);
    // Down and up events for button 3 in one poll still report pressed and down that frame, then
    // nothing a frame later.
    PushStickButton(stick, 3, true);
    PushStickButton(stick, 3, false);
    Frame();
    ExpectAction(InputSystem::SHOOT_FORWARD, true, true, "after the tap");
    Frame();
    ExpectAction(InputSystem::SHOOT_FORWARD, false, false, "a frame later");
}

// Axis X of joystick 0: AXIS2 its positive side, AXIS1 its negative side. The
// platform's value v reads as v + 1 on the positive side (its middle is 32767).
TEST_F(InputTest, HalfAxisThresholds)
{
    SDL_Joystick* stick = AttachStick();
    Input()->Reacquire();
    // Code 1 is the positive side of axis X and code 0 the negative side. A positive value v reads
    // v + 1, a negative v reads -v - 1, and the opposite side reads 0.
    Input()->SetBinding(InputSystem::ROTATE_RIGHT, Binding::JOYSTICK_AXIS, 1);
    Input()->SetBinding(InputSystem::ROTATE_LEFT, Binding::JOYSTICK_AXIS, 0);
    const struct
    {
        Sint16 m_value;
        bool m_pressed;
        bool m_down;
        int m_axis;
        bool m_negativePressed;
        bool m_negativeDown;
        int m_negativeAxis;
    } frames[] = {
        {0, false, false, 1, false, false, 0},
        {32767, true, true, 32768, false, false, 0},  // centre to full in one poll
        {32767, false, true, 32768, false, false, 0}, // held
        {0, false, false, 1, false, false, 0},
        {16383, true, true, 16384, false, false, 0}, // exactly the down threshold
        {0, false, false, 1, false, false, 0},
        {16382, false, false, 16383, false, false, 0}, // just below it
        {11382, false, false, 11383, false, false, 0},
        {16383, true, true, 16384, false, false, 0}, // moved by exactly 5001
        {11383, false, false, 11384, false, false, 0},
        {16383, false, true, 16384, false, false, 0}, // moved by 5000
        {-32768, false, false, 0, true, true, 32767}, // the other side
        {-16385, false, false, 0, false, true, 16384},
        {-16384, false, false, 0, false, false, 16383},
    };
    for (const auto& frame : frames)
    {
        SDL_JoystickSetVirtualAxis(stick, 0, frame.m_value);
        Frame();
        std::string where = "axis value " + std::to_string(frame.m_value);
        ExpectAction(InputSystem::ROTATE_RIGHT, frame.m_pressed, frame.m_down, where);
        EXPECT_EQ(Input()->GetActionAxis(InputSystem::ROTATE_RIGHT), frame.m_axis) << where;
        ExpectAction(InputSystem::ROTATE_LEFT, frame.m_negativePressed, frame.m_negativeDown, where);
        EXPECT_EQ(Input()->GetActionAxis(InputSystem::ROTATE_LEFT), frame.m_negativeAxis) << where;
    }
}

TEST_F(InputTest, SlowDriftIsDownButNeverPressed)
{
    SDL_Joystick* stick = AttachStick();
    Input()->Reacquire();
    // AXIS4: the positive side of axis Y.
    Input()->SetBinding(InputSystem::ACCELERATE, Binding::JOYSTICK_AXIS, 3);
    bool wasDown = false;
    // Steps of 4000 never rise by more than 5000, so the action is never pressed. It turns down
    // from 20000, the first step whose reading of 20001 reaches 16384.
    for (int value = 0; value <= 32767; value += 4000)
    {
        SDL_JoystickSetVirtualAxis(stick, 1, static_cast<Sint16>(value));
        Frame();
        std::string where = "drifted to " + std::to_string(value);
        EXPECT_FALSE(Input()->WasActionPressed(InputSystem::ACCELERATE)) << where;
        EXPECT_EQ(Input()->IsActionDown(InputSystem::ACCELERATE), value + 1 >= 16384) << where;
        wasDown = wasDown || Input()->IsActionDown(InputSystem::ACCELERATE);
    }
    EXPECT_TRUE(wasDown);
}

TEST_F(InputTest, MovedAxisIsFoundBySide)
{
    SDL_Joystick* stick = AttachStick();
    Input()->Reacquire();
    Frame();
    EXPECT_EQ(Input()->GetJoystick()->FindMovedAxis(), -1);
    SDL_JoystickSetVirtualAxis(stick, 2, -20000); // axis Z, negative side
    Frame();
    // FindMovedAxis reports the side of the axis that moved: axis Z (index 2) gives 4 for its
    // negative side and 5 for its positive side.
    EXPECT_EQ(Input()->GetJoystick()->FindMovedAxis(), 4);
    SDL_JoystickSetVirtualAxis(stick, 2, -10001); // moved by 9999
    Frame();
    // A change of 9999 is too small to report; the change of 10001 back to 0 reports the positive
    // side.
    EXPECT_EQ(Input()->GetJoystick()->FindMovedAxis(), -1);
    SDL_JoystickSetVirtualAxis(stick, 2, 0); // moved by 10001, back to the middle
    Frame();
    EXPECT_EQ(Input()->GetJoystick()->FindMovedAxis(), 5);
}

// Codes from the file may name joysticks, buttons and axes that are not there
// ("JOY0", "AXIS-7", "JOY200"): they are never pressed and read 0.
TEST_F(InputTest, BindingsToAbsentInputsAreNeverPressed)
{
    SDL_Joystick* stick = AttachStick();
    Input()->Reacquire();
    const struct
    {
        uint8_t m_device;
        uint32_t m_code;
        int m_axis;
    } absent[] = {
        {Binding::JOYSTICK_BUTTON, UINT32_MAX, -1}, // JOY0
        {Binding::JOYSTICK_BUTTON, 128, -1},        // button 0 of joystick 1
        {Binding::JOYSTICK_BUTTON, 0x7FFFFFFF, -1},
        {Binding::JOYSTICK_AXIS, static_cast<uint32_t>(-8), 0}, // AXIS-7
        {Binding::JOYSTICK_AXIS, 16, 0},                        // axis X of joystick 1
        {Binding::JOYSTICK_AXIS, UINT32_MAX, 0},
        {Binding::KEYBOARD, 256, -1},
        {Binding::KEYBOARD, UINT32_MAX, -1},
        {Binding::MOUSE, 4, -1},
        {Binding::MOUSE, 253, -1},
        {Binding::INVALID, 0, -1},
        {7, 0, -1},
    };
    // Everything the stick has is held down and deflected.
    for (int button = 0; button < 16; ++button)
        SDL_JoystickSetVirtualButton(stick, button, SDL_PRESSED);
    for (int axis = 0; axis < 8; ++axis)
        SDL_JoystickSetVirtualAxis(stick, axis, -32768);
    m_queue.MouseWheel(1);
    Frame();
    for (const auto& binding : absent)
    {
        std::string where = "device " + std::to_string(binding.m_device) + " code " + std::to_string(binding.m_code);
        Input()->SetBinding(InputSystem::SHOOT_FORWARD, binding.m_device, binding.m_code);
        // Absent inputs are never pressed or down; axis bindings read 0, while every other device
        // reads -1.
        ExpectAction(InputSystem::SHOOT_FORWARD, false, false, where);
        EXPECT_EQ(Input()->GetActionAxis(InputSystem::SHOOT_FORWARD), binding.m_axis) << where;
    }
    // Out-of-range action indices are never pressed or down, and their axis reads -1.
    EXPECT_FALSE(Input()->WasActionPressed(-1));
    EXPECT_FALSE(Input()->IsActionDown(InputSystem::NUM_ACTIONS));
    EXPECT_EQ(Input()->GetActionAxis(InputSystem::NUM_ACTIONS), -1);
}

TEST_F(InputTest, ActionBoundToAKeyHasNoAxis)
{
    m_queue.KeyDown(SDL_SCANCODE_KP_9);
    Frame();
    EXPECT_TRUE(Input()->IsActionDown(InputSystem::ROTATE_RIGHT));
    // An action bound to a key reads axis -1 even while the key is down.
    EXPECT_EQ(Input()->GetActionAxis(InputSystem::ROTATE_RIGHT), -1);
    m_queue.KeyUp(SDL_SCANCODE_KP_9);
}
}
