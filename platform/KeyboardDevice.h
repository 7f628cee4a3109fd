#pragma once
#include <cstdint>
#include <vector>

#include "platform/ButtonLatch.h"

class InputEvents;
union SDL_Event;

// The keyboard as the game reads it: 256 key bytes indexed by the game's key
// codes, which number the physical keys of a PC keyboard (16 Q, 30 A,
// 72 NUMPAD8, 200 UP), whatever the layout and whatever Num Lock says. A key
// byte is KEY_DOWN while the key is held; a key pressed and released between
// two reads still reads as down once, so a quick tap is never lost. A key
// already held when the device opens (held since before the window came up,
// which sends no event) reads as down from the first read on. Besides the key
// bytes, a read hands out the presses since the last read in the order they
// happened, for typing: several keys go down within one frame when frames are
// slow.
class KeyboardDevice
{
public:
    static constexpr int NUM_KEYS = 256;
    static constexpr uint8_t KEY_DOWN = 0x80;

    // One key going down, with whether a shift key was held at that moment.
    struct Press
    {
        int m_key;
        bool m_shift;
    };

    // Lifetime
    KeyboardDevice();
    ~KeyboardDevice();
    KeyboardDevice(const KeyboardDevice&) = delete;
    KeyboardDevice& operator=(const KeyboardDevice&) = delete;

    // Device
    // False when the service is missing or not open.
    bool Open(const InputEvents* p_events);
    // Forgets every held key.
    void Close();
    bool IsOpen() const;

    // Reading
    // Fills p_keys (NUM_KEYS bytes): KEY_DOWN for keys down now or tapped
    // since the last read, 0 for the others. False when the device is closed.
    // p_presses, when given, receives the presses since the last read, oldest
    // first (a key tapped twice is there twice).
    bool GetState(uint8_t* p_keys, std::vector<Press>* p_presses = nullptr);

    // Key codes
    // The game's key code of a platform scan code; -1 for keys it has none for.
    static int CodeOfScancode(int p_scancode);
    // The game's key code of an X server key code; -1 for keys it has none for.
    static int CodeOfX11Keycode(int p_keycode);

    // Events (InputEvents)
    void OnEvent(const SDL_Event& p_event);

private:
    // Presses the keys the window system has down right now.
    void TakeHeldKeys();

    bool m_open;
    // Whether the keys held at opening were taken in (at the first read).
    bool m_heldTaken;
    ButtonLatch m_keys;
    std::vector<Press> m_presses;
    // The shift keys held now, as the events tell.
    bool m_leftShift;
    bool m_rightShift;
};
