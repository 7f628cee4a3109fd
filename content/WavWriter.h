#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes RIFF WAVE files of 16-bit PCM, mono or stereo, from floating-point
// samples in -1..1 (stereo interleaved left, right). Samples outside that
// range are clipped.
class WavWriter
{
public:
    static constexpr int HEADER_SIZE = 44;

    // Encoding; an empty result means the input was unusable (no samples, a
    // channel count other than 1 or 2, a stereo buffer of odd length, a rate
    // of 0 or less).
    static std::vector<uint8_t> Encode(const std::vector<float>& p_samples, int p_channels, int p_sampleRate);

    // Files: false when the encoding failed or the file cannot be written.
    static bool Write(const std::string& p_path, const std::vector<float>& p_samples, int p_channels, int p_sampleRate);
};
