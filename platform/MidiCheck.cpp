/*
 * Walks a Standard MIDI File's header and each track chunk, adding up every track's delta times
 * without playing anything. HasPlayTime accepts the file only when the time division is non-zero,
 * no track sets a zero tempo and at least one track's events add up to more than zero ticks.
 * Malformed or truncated tracks are cut short, keeping the ticks counted so far, rather than
 * refused.
 */
#include "platform/MidiCheck.h"

namespace
{
// Big-endian: ReadBig({0x01, 0x02}, 2) is 0x0102. The caller must have p_count bytes in range.
uint32_t ReadBig(const uint8_t* p_bytes, int p_count)
{
    uint32_t value = 0;
    for (int i = 0; i < p_count; ++i)
        value = (value << 8) | p_bytes[i];
    return value;
}

// Reads a variable-length quantity; false when it runs past p_end.
bool ReadVariable(const uint8_t*& p_at, const uint8_t* p_end, uint32_t& p_value)
{
    p_value = 0;
    // At most four bytes, seven bits each, the high bit set while another byte follows: 0x81 0x00
    // gives 128. A fourth byte with its high bit still set returns false.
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

// The ticks a track's events span, up to where it ends or breaks off;
// false when it sets a tempo of 0.
bool ScanTrack(const uint8_t* p_at, const uint8_t* p_end, uint64_t& p_ticks)
{
    p_ticks = 0;
    // Running status: a channel event may leave out its status byte and reuse the last one seen.
    uint8_t status = 0;
    while (p_at < p_end)
    {
        uint32_t delta = 0;
        // A delta with no event after it ends the scan as a break, keeping the ticks so far.
        if (!ReadVariable(p_at, p_end, delta) || p_at >= p_end)
            return true;
        uint8_t first = *p_at;
        // These three status bytes are followed by a length and that many data bytes, skipped
        // whole; only 0xFF has a type byte before the length.
        if (first == 0xFF || first == 0xF0 || first == 0xF7)
        {
            ++p_at;
            uint8_t type = 0;
            if (first == 0xFF)
            {
                if (p_at >= p_end)
                    return true;
                type = *p_at++;
            }
            uint32_t length = 0;
            // A length running past the chunk's end is a break, not a refusal.
            if (!ReadVariable(p_at, p_end, length) || length > static_cast<size_t>(p_end - p_at))
                return true;
            // The zero-tempo case the function refuses: a three-byte value of 0 under this meta
            // type.
            if (first == 0xFF && type == 0x51 && length == 3 && ReadBig(p_at, 3) == 0)
                return false;
            p_at += length;
            // The delta counts only once its event is whole, so a cut-off event adds nothing.
            p_ticks += delta;
            // This type ends the track; any bytes after it in the chunk are not scanned.
            if (first == 0xFF && type == 0x2F)
                return true;
            continue;
        }
        if (first & 0x80)
        {
            status = first;
            ++p_at;
        }
        else if (status == 0)
        {
            // A data byte before any status byte cannot be read, so the scan stops there.
            return true;
        }
        // Program change and channel pressure carry one data byte, the rest two.
        const uint8_t kind = status & 0xF0;
        const size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        if (dataBytes > static_cast<size_t>(p_end - p_at))
            return true;
        p_at += dataBytes;
        p_ticks += delta;
    }
    return true;
}
}

bool MidiCheck::HasPlayTime(const uint8_t* p_bytes, size_t p_size)
{
    const size_t HEADER = 14;
    if (p_bytes == nullptr || p_size < HEADER || ReadBig(p_bytes, 4) != 0x4D546864) // "MThd"
        return false;
    const uint32_t headerLength = ReadBig(p_bytes + 4, 4);
    // The header must be at least six bytes and fit after its 8-byte chunk header; p_size >= 14
    // keeps p_size - 8 from wrapping.
    if (headerLength < 6 || headerLength > p_size - 8)
        return false;
    if (ReadBig(p_bytes + 12, 2) == 0)
        return false;

    bool moves = false;
    const uint8_t* at = p_bytes + 8 + headerLength;
    const uint8_t* end = p_bytes + p_size;
    // Chunks are read while a whole 8-byte chunk header remains; chunks that are not tracks are
    // skipped.
    while (end - at >= 8)
    {
        const uint32_t chunk = ReadBig(at, 4);
        const size_t length = ReadBig(at + 4, 4);
        at += 8;
        // A length past the file's end is clamped, so a truncated last track is still scanned.
        const uint8_t* chunkEnd = length > static_cast<size_t>(end - at) ? end : at + length;
        if (chunk == 0x4D54726B) // "MTrk"
        {
            uint64_t ticks = 0;
            // One zero tempo in any track refuses the whole file, even when other tracks move time
            // forward.
            if (!ScanTrack(at, chunkEnd, ticks))
                return false;
            moves = moves || ticks > 0;
        }
        at = chunkEnd;
    }
    return moves;
}
