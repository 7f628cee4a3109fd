#pragma once
#include <cstdint>
#include <vector>

// The buttons (or keys) of one device between two reads: which are held, and
// which went down since the last read. A read reports a button as down when
// it is held or went down meanwhile, so a press and release that both fall
// between two reads is still seen once.
class ButtonLatch
{
public:
    explicit ButtonLatch(int p_count);

    // Events (indices outside the device are ignored)
    void Press(int p_button);
    void Release(int p_button);
    // Nothing held, nothing pressed.
    void Clear();

    // Reading
    // p_down for every button down since the last read, 0 for the others, into
    // p_out (one byte per button); the presses are then forgotten.
    void Take(uint8_t* p_out, uint8_t p_down);

private:
    std::vector<bool> m_held;
    std::vector<bool> m_pressed;
};
