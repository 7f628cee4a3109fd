/*
 * Joins a format-1 MThd header with the MTrk chunk that each MidiTrack encodes, in the order
 * given; Write passes the result to FileBytes.
 */
#include "content/MidiWriter.h"

#include "content/FileBytes.h"

std::vector<uint8_t> MidiWriter::Encode(const std::vector<MidiTrack>& p_tracks, int p_ticksPerBeat)
{
    // A division with the top bit set would mean SMPTE timing, so only 1..32767 ticks per beat
    // pass.
    if (p_tracks.empty() || p_tracks.size() > 0xFFFF || p_ticksPerBeat <= 0 || p_ticksPerBeat > 0x7FFF)
        return {};
    const auto count = static_cast<uint32_t>(p_tracks.size());
    const auto division = static_cast<uint32_t>(p_ticksPerBeat);
    // Header length 6, then format 1; the track count and the division follow, big-endian.
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(static_cast<uint8_t>(count >> 8));
    out.push_back(static_cast<uint8_t>(count & 0xFF));
    out.push_back(static_cast<uint8_t>(division >> 8));
    out.push_back(static_cast<uint8_t>(division & 0xFF));
    for (const MidiTrack& track : p_tracks)
    {
        const std::vector<uint8_t> chunk = track.Encode();
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

bool MidiWriter::Write(const std::string& p_path, const std::vector<MidiTrack>& p_tracks, int p_ticksPerBeat)
{
    return FileBytes::Write(p_path, Encode(p_tracks, p_ticksPerBeat));
}
