/*
 * Reads whole files and checks BMP, WAV and MIDI bytes against their layouts, filling the
 * ParsedBmp, ParsedWav or ParsedMidi that the data-folder tests then inspect. Each parser stops at
 * the first problem, returns false and leaves a sentence in the result's error field through Fail,
 * keeping whatever fields it had filled before. Little- and big-endian readers pull 16- and 32-bit
 * fields at byte offsets; they do no bounds checks, so each parser checks lengths before calling
 * them. Seconds on the WAV and MIDI results turn the parsed counts into a length, giving zero when
 * a rate, channel count or division is zero.
 */
#include "FileParsers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

namespace
{
// Low byte first, as BMP and WAV store fields; p_at + 1 must lie inside p_b. Bytes 0x36 0x00 give
// 54.
uint32_t Le16(const std::vector<uint8_t>& p_b, size_t p_at)
{
    return static_cast<uint32_t>(p_b[p_at] | (p_b[p_at + 1] << 8));
}

uint32_t Le32(const std::vector<uint8_t>& p_b, size_t p_at)
{
    // Two little-endian halves, low half first: bytes 28 00 00 00 give 40.
    return Le16(p_b, p_at) | (Le16(p_b, p_at + 2) << 16);
}

// High byte first, as MIDI stores its fields.
uint32_t Be16(const std::vector<uint8_t>& p_b, size_t p_at)
{
    return static_cast<uint32_t>((p_b[p_at] << 8) | p_b[p_at + 1]);
}

// Bytes 00 00 00 06, the MThd length, give 6.
uint32_t Be32(const std::vector<uint8_t>& p_b, size_t p_at)
{
    return (Be16(p_b, p_at) << 16) | Be16(p_b, p_at + 2);
}

// Returning false lets every parser report and stop in one statement.
bool Fail(std::string& p_error, const std::string& p_why)
{
    p_error = p_why;
    return false;
}
} // namespace

double ParsedWav::Seconds() const
{
    // samples interleaves every channel, so dividing by channels counts frames: 44100 stereo
    // samples at 22050 Hz last 1.0 second.
    return channels > 0 && sampleRate > 0
               ? static_cast<double>(samples.size()) / channels / static_cast<double>(sampleRate)
               : 0.0;
}

double ParsedMidi::Seconds() const
{
    // Ticks become beats through division, then microseconds through the first tempo: 7680 ticks
    // at 480 per beat are 16 beats, and at 500000 microseconds a beat, 8 seconds.
    return division > 0 ? static_cast<double>(lastTick) / division * microsPerBeat / 1e6 : 0.0;
}

std::vector<uint8_t> ReadWholeFile(const std::string& p_path)
{
    // Opening at the end lets tellg give the file's size.
    std::ifstream file(p_path, std::ios::binary | std::ios::ate);
    // An unreadable file yields no bytes, which every parser then rejects as too short.
    if (!file)
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read also yields an empty vector rather than partial bytes.
    return file ? bytes : std::vector<uint8_t>{};
}

bool ParseBmp(const std::vector<uint8_t>& p_bytes, ParsedBmp& p_out)
{
    // 54 is the 14-byte file header plus the 40-byte info header.
    if (p_bytes.size() < 54)
        return Fail(p_out.error, "shorter than the two headers");
    if (p_bytes[0] != 'B' || p_bytes[1] != 'M')
        return Fail(p_out.error, "no BM signature");
    // Stored as read; the test compares it with the real file size.
    p_out.fileSizeField = Le32(p_bytes, 2);
    p_out.pixelOffset = Le32(p_bytes, 10);
    if (Le32(p_bytes, 14) != 40)
        return Fail(p_out.error, "info header is not 40 bytes");
    p_out.width = static_cast<int32_t>(Le32(p_bytes, 18));
    // A negative height marks rows stored top-down and is kept as read.
    p_out.height = static_cast<int32_t>(Le32(p_bytes, 22));
    if (Le16(p_bytes, 26) != 1)
        return Fail(p_out.error, "planes is not 1");
    p_out.bitsPerPixel = static_cast<int>(Le16(p_bytes, 28));
    if (Le32(p_bytes, 30) != 0)
        return Fail(p_out.error, "compressed");
    p_out.imageSizeField = Le32(p_bytes, 34);
    p_out.coloursUsed = Le32(p_bytes, 46);
    const int bpp = p_out.bitsPerPixel;
    if (bpp != 8 && bpp != 24 && bpp != 32)
        return Fail(p_out.error, "unexpected bit depth");
    // A negative height passes; only a zero height or a width below one is rejected.
    if (p_out.width <= 0 || p_out.height == 0)
        return Fail(p_out.error, "empty size");
    if (bpp == 8)
    {
        // A colours-used field of zero means a full 256-entry palette of 4-byte blue, green, red,
        // reserved entries starting at offset 54.
        const uint32_t entries = p_out.coloursUsed == 0 ? 256u : p_out.coloursUsed;
        if (54 + entries * 4 > p_bytes.size())
            return Fail(p_out.error, "palette past the end");
        for (uint32_t i = 0; i < entries; ++i)
        {
            const size_t at = 54 + i * 4;
            p_out.palette.push_back((uint32_t{p_bytes[at + 2]} << 16) | (uint32_t{p_bytes[at + 1]} << 8) | p_bytes[at]);
        }
    }
    const size_t rows = static_cast<size_t>(p_out.height < 0 ? -p_out.height : p_out.height);
    const size_t width = static_cast<size_t>(p_out.width);
    const size_t used = width * static_cast<size_t>(bpp) / 8;
    // Rows are padded to whole 4-byte words: 125 pixels at 24 bits use 375 bytes and take 376.
    const size_t stride = (used + 3) / 4 * 4;
    if (p_out.pixelOffset + stride * rows > p_bytes.size())
        return Fail(p_out.error, "pixel rows past the end");
    p_out.pixels.assign(width * rows, 0);
    for (size_t row = 0; row < rows; ++row)
    {
        // In a bottom-up file the first stored row is the picture's last, so pixels always ends up
        // top-down with pixels[0] the top-left corner.
        const size_t y = p_out.height < 0 ? row : rows - 1 - row;
        const size_t start = p_out.pixelOffset + row * stride;
        for (size_t x = 0; x < width; ++x)
        {
            uint32_t pixel = 0;
            if (bpp == 8)
            {
                const uint8_t index = p_bytes[start + x];
                if (index >= p_out.palette.size())
                    return Fail(p_out.error, "index outside the palette");
                // Palette colours get full alpha, so an 8-bit key pixel equals KEY just as a
                // 24-bit one does.
                pixel = 0xFF000000u | p_out.palette[index];
            }
            else
            {
                const size_t at = start + x * static_cast<size_t>(bpp / 8);
                // A 32-bit pixel keeps its own fourth byte as alpha, so it matches a 24-bit pixel
                // of the same colour only when that byte is 0xFF.
                const uint32_t alpha = bpp == 32 ? p_bytes[at + 3] : 0xFFu;
                pixel =
                    (alpha << 24) | (uint32_t{p_bytes[at + 2]} << 16) | (uint32_t{p_bytes[at + 1]} << 8) | p_bytes[at];
            }
            p_out.pixels[y * width + x] = pixel;
        }
        // Padding bytes are collected so a caller can check what the writer put there.
        for (size_t pad = used; pad < stride; ++pad)
            p_out.paddingBytes.push_back(p_bytes[start + pad]);
    }
    return true;
}

bool ParseWav(const std::vector<uint8_t>& p_bytes, ParsedWav& p_out)
{
    if (p_bytes.size() < 12 || std::string(p_bytes.begin(), p_bytes.begin() + 4) != "RIFF" ||
        std::string(p_bytes.begin() + 8, p_bytes.begin() + 12) != "WAVE")
        return Fail(p_out.error, "no RIFF WAVE header");
    // The RIFF size counts every byte after the first eight.
    if (Le32(p_bytes, 4) != p_bytes.size() - 8)
        return Fail(p_out.error, "RIFF size does not match the file");
    bool haveFormat = false;
    size_t at = 12;
    // Chunks follow one another; an odd-sized chunk is followed by a pad byte, skipped at the end
    // of the loop.
    while (at + 8 <= p_bytes.size())
    {
        const std::string tag(p_bytes.begin() + static_cast<std::ptrdiff_t>(at),
                              p_bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const uint32_t size = Le32(p_bytes, at + 4);
        if (at + 8 + size > p_bytes.size())
            return Fail(p_out.error, "chunk " + tag + " runs past the end");
        if (tag == "fmt ")
        {
            if (size < 16 || Le16(p_bytes, at + 8) != 1)
                return Fail(p_out.error, "not PCM");
            p_out.channels = static_cast<int>(Le16(p_bytes, at + 10));
            p_out.sampleRate = static_cast<int>(Le32(p_bytes, at + 12));
            p_out.bitsPerSample = static_cast<int>(Le16(p_bytes, at + 22));
            const uint32_t blockAlign = Le16(p_bytes, at + 20);
            // For stereo 16-bit sound at 44100 Hz the block align must be 4 and the byte rate
            // 176400.
            if (blockAlign != static_cast<uint32_t>(p_out.channels * p_out.bitsPerSample / 8) ||
                Le32(p_bytes, at + 16) != blockAlign * static_cast<uint32_t>(p_out.sampleRate))
                return Fail(p_out.error, "byte rate or block align inconsistent");
            haveFormat = true;
        }
        else if (tag == "data")
        {
            // The format chunk must come before the data, and only 16-bit samples are read.
            if (!haveFormat || p_out.bitsPerSample != 16)
                return Fail(p_out.error, "data before a 16-bit format");
            // Stereo 16-bit data must be a multiple of 4 bytes.
            if (size % (2u * static_cast<uint32_t>(p_out.channels)) != 0)
                return Fail(p_out.error, "data is not whole frames");
            for (uint32_t i = 0; i < size; i += 2)
                p_out.samples.push_back(static_cast<int16_t>(Le16(p_bytes, at + 8 + i)));
            // Parsing ends at the first data chunk; anything after it is not read.
            return true;
        }
        at += 8 + size + (size & 1u);
    }
    // Reached when the chunks run out before a data chunk, a format-only file included.
    return Fail(p_out.error, "no data chunk");
}

bool ParseMidi(const std::vector<uint8_t>& p_bytes, ParsedMidi& p_out)
{
    if (p_bytes.size() < 14 || std::string(p_bytes.begin(), p_bytes.begin() + 4) != "MThd" || Be32(p_bytes, 4) != 6)
        return Fail(p_out.error, "no MThd header of 6 bytes");
    p_out.format = static_cast<int>(Be16(p_bytes, 8));
    p_out.declaredTracks = static_cast<int>(Be16(p_bytes, 10));
    p_out.division = static_cast<int>(Be16(p_bytes, 12));
    // Only the first tempo event in the whole file sets microsPerBeat; later tempo changes do not
    // alter Seconds.
    bool tempoSeen = false;
    size_t at = 14;
    while (at < p_bytes.size())
    {
        if (at + 8 > p_bytes.size() || std::string(p_bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                   p_bytes.begin() + static_cast<std::ptrdiff_t>(at + 4)) != "MTrk")
            return Fail(p_out.error, "expected an MTrk chunk");
        const size_t end = at + 8 + Be32(p_bytes, at + 4);
        if (end > p_bytes.size())
            return Fail(p_out.error, "track runs past the end of the file");
        ++p_out.trackChunks;
        size_t i = at + 8;
        uint32_t tick = 0;
        bool ended = false;
        // Per track, each (channel, key) holds a queue of start ticks; a note-off closes the
        // oldest, so overlapping notes on one key pair first in, first out.
        std::map<std::pair<int, int>, std::vector<uint32_t>> sounding;
        // Seven bits a byte, high bit meaning more follow, at most four bytes: 0x83 0x60 gives 3 ×
        // 128 + 96 = 480.
        auto readVariable = [&](uint32_t& p_value) {
            p_value = 0;
            for (int n = 0; n < 4; ++n)
            {
                if (i >= end)
                    return false;
                const uint8_t byte = p_bytes[i++];
                p_value = (p_value << 7) | (byte & 0x7Fu);
                if ((byte & 0x80u) == 0)
                    return true;
            }
            return false;
        };
        while (i < end && !ended)
        {
            uint32_t delta = 0;
            if (!readVariable(delta))
                return Fail(p_out.error, "bad delta time");
            tick += delta;
            const uint8_t status = p_bytes[i++];
            if (status == 0xFF)
            {
                if (i >= end)
                    return Fail(p_out.error, "truncated meta event");
                const uint8_t type = p_bytes[i++];
                uint32_t length = 0;
                if (!readVariable(length) || i + length > end)
                    return Fail(p_out.error, "meta event runs past the track");
                if (type == 0x51 && length == 3 && !tempoSeen)
                {
                    p_out.microsPerBeat = (p_bytes[i] << 16) | (p_bytes[i + 1] << 8) | p_bytes[i + 2];
                    tempoSeen = true;
                }
                if (type == 0x2F)
                {
                    ended = true;
                    // The end-of-track event must fill the chunk's last bytes exactly.
                    if (i + length != end)
                        return Fail(p_out.error, "end of track is not the last event");
                }
                i += length;
                continue;
            }
            // Every event must carry its own status byte; running status is rejected.
            if ((status & 0x80u) == 0)
                return Fail(p_out.error, "running status or stray data byte");
            const int kind = status & 0xF0;
            const int channel = status & 0x0F;
            // Program change and channel pressure carry one data byte, other channel messages two;
            // system messages are rejected.
            const size_t dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            if (kind == 0xF0 || i + dataBytes > end)
                return Fail(p_out.error, "unsupported or truncated event");
            for (size_t d = 0; d < dataBytes; ++d)
                if (p_bytes[i + d] & 0x80u)
                    return Fail(p_out.error, "data byte above 127");
            const int key = p_bytes[i];
            const int velocity = dataBytes > 1 ? p_bytes[i + 1] : 0;
            // A note-on with velocity zero is treated as a note-off.
            if (kind == 0x90 && velocity > 0)
                sounding[{channel, key}].push_back(tick);
            else if (kind == 0x80 || kind == 0x90)
            {
                auto& starts = sounding[{channel, key}];
                if (starts.empty())
                    p_out.unmatchedNoteOffs.push_back(key);
                else
                {
                    p_out.notes.push_back({starts.front(), tick, channel, key});
                    starts.erase(starts.begin());
                }
            }
            else if (kind == 0xC0)
                p_out.programChannels.push_back(channel);
            i += dataBytes;
        }
        if (!ended)
            return Fail(p_out.error, "track has no end-of-track event");
        // Starts still queued after end-of-track count as notes left ringing.
        for (const auto& entry : sounding)
            p_out.notesLeftOn += static_cast<int>(entry.second.size());
        // tick is the end-of-track event's time, so lastTick is the longest track's length, a
        // trailing delta included.
        p_out.trackEnds.push_back(tick);
        p_out.lastTick = std::max(p_out.lastTick, tick);
        at = end;
    }
    return true;
}
