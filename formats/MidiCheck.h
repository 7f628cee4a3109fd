#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>

// Decides whether a Standard MIDI File may reach the synthesizer at all. The
// synthesizer behind the mixer does not survive damaged files: a chunk that
// runs past the end, a cut event, a stray system status byte or an escape
// event make it flood its error output and, with the music set to loop, spin
// forever holding the mixer's lock; so does music that takes no time (every
// event at tick 0, a tempo of 0, a time division of 0). Such files are
// refused like files that do not load. The same walk through a file's events
// tells which instruments (program numbers) it asks for.
class MidiCheck
{
public:
    // The program numbers a file changes to, one bit each.
    using Programs = std::bitset<128>;

    // Checking
    // True only for a file whose header is complete with a time division not
    // 0; whose every chunk lies inside the file, as many tracks as the header
    // counts; whose every track is a run of
    // complete events (channel events with data bytes below 0x80, running
    // status only after a channel event, meta and F0 system-exclusive events
    // with their whole length, no other system status byte) that ends with
    // its end-of-track event at the chunk's end; with no tempo of 0; and with
    // at least one track whose events move time forward.
    // p_programs, when given, gets every program number a playable file's
    // program changes name, on any channel (the instruments it asks for);
    // none for a file that is not playable.
    static bool IsPlayable(const uint8_t* p_bytes, size_t p_size, Programs* p_programs = nullptr);
};
