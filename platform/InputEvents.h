#pragma once
#include <vector>

class KeyboardDevice;
class MouseDevice;
class JoystickDevice;

// The input service the devices are made from, and the one place that takes
// keyboard, mouse and joystick events off the window system's queue. Opening
// it brings up the event and joystick services; every device is opened
// against an open service.
//
// Devices drain the whole queue before they read, so one poll sees every event
// that came in since the previous one, however many there were, and events
// pushed by hand (tests) count like real ones. Each event goes to the open
// device it belongs to; the others (text, joystick arrival) are dropped.
class InputEvents
{
public:
    // Lifetime
    InputEvents();
    // Closes the service when it is open.
    ~InputEvents();
    InputEvents(const InputEvents&) = delete;
    InputEvents& operator=(const InputEvents&) = delete;

    // Service
    // False when the event or joystick service cannot be started.
    bool Open();
    void Close();
    bool IsOpen() const;
    // Whether devices can be opened against p_events (it exists and is open).
    static bool IsUsable(const InputEvents* p_events);

    // Routing
    // Hands every pending input event to its device.
    static void Drain();
    // Open devices receive events (p_receive true); a closing device leaves.
    static void Route(KeyboardDevice* p_keyboard, bool p_receive);
    static void Route(MouseDevice* p_mouse, bool p_receive);
    static void Route(JoystickDevice* p_joystick, bool p_receive);

private:
    bool m_open;
};
