#include "formats/MidiCheck.h"

namespace
{
constexpr uint32_t CHUNK_HEADER = 0x4D546864; // "MThd"
constexpr uint32_t CHUNK_TRACK = 0x4D54726B;  // "MTrk"
constexpr uint8_t META = 0xFF;
constexpr uint8_t SYSTEM_EXCLUSIVE = 0xF0;
constexpr uint8_t META_END_OF_TRACK = 0x2F;
constexpr uint8_t META_TEMPO = 0x51;

uint32_t ReadBig(const uint8_t* p_bytes, int p_count)
{
    uint32_t value = 0;
    for (int i = 0; i < p_count; ++i)
        value = (value << 8) | p_bytes[i];
    return value;
}

// Reads a variable-length quantity of at most four bytes; false when it runs
// past p_end or does not end within four bytes.
bool ReadVariable(const uint8_t*& p_at, const uint8_t* p_end, uint32_t& p_value)
{
    p_value = 0;
    for (int i = 0; i < 4; ++i)
    {
        if (p_at >= p_end)
            return false;
        uint8_t byte = *p_at++;
        p_value = (p_value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

// Checks one track's events; p_ticks gets the time they span and
// p_programs, when given, the programs it changes to.
bool CheckTrack(const uint8_t* p_at, const uint8_t* p_end, uint64_t& p_ticks, MidiCheck::Programs* p_programs)
{
    p_ticks = 0;
    // The status a data byte may continue: only a channel event's.
    uint8_t running = 0;
    while (p_at < p_end)
    {
        uint32_t delta = 0;
        if (!ReadVariable(p_at, p_end, delta) || p_at >= p_end)
            return false;
        p_ticks += delta;
        const uint8_t first = *p_at;
        if (first == META || first == SYSTEM_EXCLUSIVE)
        {
            ++p_at;
            uint8_t type = 0;
            if (first == META)
            {
                if (p_at >= p_end)
                    return false;
                type = *p_at++;
            }
            uint32_t length = 0;
            if (!ReadVariable(p_at, p_end, length) || length > static_cast<size_t>(p_end - p_at))
                return false;
            if (first == META && type == META_TEMPO && (length != 3 || ReadBig(p_at, 3) == 0))
                return false;
            p_at += length;
            running = 0;
            if (first == META && type == META_END_OF_TRACK)
                return length == 0 && p_at == p_end;
            continue;
        }
        if (first >= 0xF0)
            return false; // F1 to FE (F7 escapes included) have no place in a file
        if (first & 0x80)
        {
            running = first;
            ++p_at;
        }
        else if (running == 0)
        {
            return false;
        }
        // Program change and channel pressure carry one data byte, the rest two.
        const uint8_t kind = running & 0xF0;
        const size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        if (dataBytes > static_cast<size_t>(p_end - p_at))
            return false;
        for (size_t i = 0; i < dataBytes; ++i)
        {
            if (p_at[i] & 0x80)
                return false;
        }
        if (kind == 0xC0 && p_programs != nullptr)
            p_programs->set(p_at[0]);
        p_at += dataBytes;
    }
    return false; // no end-of-track event
}

bool CheckFile(const uint8_t* p_bytes, size_t p_size, MidiCheck::Programs* p_programs)
{
    if (p_bytes == nullptr || p_size < 14 || ReadBig(p_bytes, 4) != CHUNK_HEADER)
        return false;
    const uint32_t headerLength = ReadBig(p_bytes + 4, 4);
    if (headerLength < 6 || headerLength > p_size - 8)
        return false;
    if (ReadBig(p_bytes + 8, 2) > 2 || ReadBig(p_bytes + 12, 2) == 0)
        return false;

    const uint32_t declaredTracks = ReadBig(p_bytes + 10, 2);
    uint32_t tracks = 0;
    bool moves = false;
    const uint8_t* at = p_bytes + 8 + headerLength;
    const uint8_t* end = p_bytes + p_size;
    while (at < end)
    {
        if (end - at < 8)
            return false;
        const uint32_t chunk = ReadBig(at, 4);
        const size_t length = ReadBig(at + 4, 4);
        at += 8;
        if (length > static_cast<size_t>(end - at))
            return false;
        if (chunk == CHUNK_TRACK)
        {
            uint64_t ticks = 0;
            if (!CheckTrack(at, at + length, ticks, p_programs))
                return false;
            moves = moves || ticks > 0;
            ++tracks;
        }
        at += length;
    }
    // Fewer tracks than the header counts: the file was cut between chunks.
    return moves && tracks == declaredTracks;
}
}

bool MidiCheck::IsPlayable(const uint8_t* p_bytes, size_t p_size, Programs* p_programs)
{
    if (p_programs != nullptr)
        p_programs->reset();
    const bool playable = CheckFile(p_bytes, p_size, p_programs);
    if (!playable && p_programs != nullptr)
        p_programs->reset();
    return playable;
}
