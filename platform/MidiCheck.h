#pragma once
#include <cstddef>
#include <cstdint>

// Decides whether a Standard MIDI File can be played at all. The synthesizer
// behind the mixer spins forever on a looping file whose music takes no time
// (every event at tick 0, a tempo of 0, a time division of 0), holding the
// mixer's lock, so such files are refused like files that do not load.
class MidiCheck
{
public:
    // Checking
    // True when the bytes hold a MIDI header with a usable time division and
    // at least one track whose events move time forward, with no zero tempo.
    static bool HasPlayTime(const uint8_t* p_bytes, size_t p_size);
};
