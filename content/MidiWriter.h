#pragma once

#include "content/MidiTrack.h"

#include <cstdint>
#include <string>
#include <vector>

// Assembles tracks into a Standard MIDI File of type 1 (all tracks play
// together; the first carries tempo and time signature by convention).
class MidiWriter
{
public:
    // Encoding: the MThd chunk and one MTrk chunk per track. Empty when
    // there are no tracks or the division is not 1..32767 ticks per beat.
    static std::vector<uint8_t> Encode(const std::vector<MidiTrack>& p_tracks, int p_ticksPerBeat);

    // Files: false when the encoding failed or the file cannot be written.
    static bool Write(const std::string& p_path, const std::vector<MidiTrack>& p_tracks, int p_ticksPerBeat);
};
