#pragma once

#include <string>
#include <vector>

// Makes the game's four sound effects by synthesis and writes them as WAV
// files: the machine gun's shot, the explosion, the victory fanfare and the
// laser's zap.
class SoundEffects
{
public:
    // Writes every effect into the folder (which must exist); false when a
    // file cannot be written.
    static bool WriteAll(const std::string& p_folder);

    // The effects as samples (mono unless said otherwise).
    static std::vector<float> Shot();
    static std::vector<float> Explosion();
    // Stereo, interleaved.
    static std::vector<float> Victory();
    static std::vector<float> LaserShot();

    // Formats: the effects are short and mono; the fanfare gets full quality.
    static constexpr int EFFECT_RATE = 22050;
    static constexpr int FANFARE_RATE = 44100;
};
