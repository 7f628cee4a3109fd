#pragma once
#include <cstdint>
#include <vector>

#include "platform/KeyboardDevice.h"

class InputEvents;

// The keyboard, read once a frame: the key states of this poll and of the one
// before, so that a key's press and release are each seen by exactly one
// frame. Key codes number the physical keys (Binding, KeyNameTable). A keyboard
// that could not be created reads as no key down. For typing, the keys that
// went down since the previous poll are also kept in the order they went down.
class Keyboard
{
public:
    static constexpr int NUM_KEYS = KeyboardDevice::NUM_KEYS;

    // Lifetime (the constructor creates the device, the destructor releases it)
    explicit Keyboard(InputEvents* p_events);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Device
    // Shows a message box for each step that fails.
    bool Create(InputEvents* p_events);
    void Release();

    // Polling
    // Reads the keys once; false when the device could not be read, and then
    // the keys keep their previous state.
    bool Update();

    // Keys (codes outside 0 to 255 are never down)
    bool IsKeyDown(int p_key) const;
    // Down now and up at the previous poll.
    bool WasKeyPressed(int p_key) const;
    // Up now and down at the previous poll.
    bool WasKeyReleased(int p_key) const;
    bool IsAnyKeyDown() const;
    // The keys that went down between the previous poll and this one, oldest
    // first, each with whether shift was held as it went down.
    const std::vector<KeyboardDevice::Press>& GetPresses() const { return m_presses; }

private:
    static bool IsDownIn(const uint8_t* p_keys, int p_key);

    KeyboardDevice m_device;
    uint8_t m_buffers[2][NUM_KEYS];
    uint8_t* m_pCurrent;
    uint8_t* m_pPrevious;
    std::vector<KeyboardDevice::Press> m_presses;
};
