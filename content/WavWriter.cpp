/*
 * Encode checks the input, writes a 44-byte RIFF/WAVE header for 16-bit PCM, then appends each
 * sample clamped and scaled to a 16-bit value. Write hands Encode's bytes straight to
 * FileBytes::Write.
 */
#include "content/WavWriter.h"

#include "content/FileBytes.h"

#include <algorithm>
#include <cmath>

std::vector<uint8_t> WavWriter::Encode(const std::vector<float>& p_samples, int p_channels, int p_sampleRate)
{
    // The cap of 0x3FFFFFFF samples keeps size * 2 (at most 0x7FFFFFFE) and 36 + dataBytes within
    // 32 bits.
    if (p_samples.empty() || (p_channels != 1 && p_channels != 2) || p_sampleRate <= 0 ||
        p_samples.size() % static_cast<size_t>(p_channels) != 0 || p_samples.size() > 0x3FFFFFFFu)
        return {};
    const uint32_t dataBytes = static_cast<uint32_t>(p_samples.size()) * 2u;
    const uint32_t blockAlign = static_cast<uint32_t>(p_channels) * 2u;
    std::vector<uint8_t> out;
    out.reserve(HEADER_SIZE + dataBytes);
    FileBytes::PutTag(out, "RIFF");
    // The RIFF size counts everything after its own eight bytes: the 36 remaining header bytes
    // plus the data.
    FileBytes::PutU32(out, 36u + dataBytes);
    FileBytes::PutTag(out, "WAVE");
    FileBytes::PutTag(out, "fmt ");
    FileBytes::PutU32(out, 16);
    FileBytes::PutU16(out, 1); // PCM
    FileBytes::PutU16(out, static_cast<uint32_t>(p_channels));
    FileBytes::PutU32(out, static_cast<uint32_t>(p_sampleRate));
    // The byte rate is the rate times the frame size, for example 44100 * 4 = 176400 for stereo.
    FileBytes::PutU32(out, static_cast<uint32_t>(p_sampleRate) * blockAlign);
    FileBytes::PutU16(out, blockAlign);
    FileBytes::PutU16(out, 16);
    FileBytes::PutTag(out, "data");
    FileBytes::PutU32(out, dataBytes);
    for (float sample : p_samples)
    {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        // For example, 0.5 gives 16383.5, which rounds to 16384; -1 gives -32767, so -32768 never
        // occurs.
        const auto value = static_cast<int16_t>(std::lround(clipped * 32767.0f));
        FileBytes::PutU16(out, static_cast<uint16_t>(value));
    }
    return out;
}

bool WavWriter::Write(const std::string& p_path, const std::vector<float>& p_samples, int p_channels, int p_sampleRate)
{
    return FileBytes::Write(p_path, Encode(p_samples, p_channels, p_sampleRate));
}
