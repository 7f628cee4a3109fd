#pragma once

#include "content/Envelope.h"
#include "content/Filter.h"
#include "content/SeededRandom.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A small additive synthesiser for the sound effects: one mono buffer of a
// fixed length into which tones, filtered noise and crackle are mixed, then
// shaped as a whole (echo, normalising, fades). Its noise comes from a seeded
// sequence, so a sound is the same on every run.
class Synth
{
public:
    enum class Wave
    {
        SINE,
        TRIANGLE,
        SQUARE, // band-limited at its steps
        SAW     // band-limited at its steps
    };

    Synth(int p_sampleRate, float p_seconds, uint64_t p_seed);

    // Buffer
    int SampleRate() const;
    const std::vector<float>& Samples() const;

    // Sources, mixed into the buffer from p_start seconds for the envelope's
    // length. A tone glides exponentially from p_fromHz to p_toHz over that
    // length; p_vibratoHz and p_vibratoDepth (a fraction of the pitch) wobble it.
    void AddTone(float p_start, Wave p_wave, float p_fromHz, float p_toHz, float p_amplitude,
                 const Envelope& p_envelope, float p_vibratoHz = 0.0f, float p_vibratoDepth = 0.0f);
    // White noise through a filter whose frequency glides like a tone's.
    void AddNoise(float p_start, Filter::Kind p_kind, float p_fromHz, float p_toHz, float p_resonance,
                  float p_amplitude, const Envelope& p_envelope);
    // Noise whose low end is boosted (integrated), for rumble.
    void AddRumble(float p_start, float p_amplitude, const Envelope& p_envelope);
    // Sparse random clicks, p_perSecond on average, each a few samples long.
    void AddCrackle(float p_start, float p_seconds, float p_perSecond, float p_amplitude);

    // Whole-buffer shaping
    void Echo(float p_delaySeconds, float p_feedback);
    void LowPass(float p_hz);
    // Gentle saturation, then scaled so the loudest sample is p_peak.
    void Normalise(float p_peak);
    // Linear fades at both ends keep the sound free of clicks.
    void FadeEdges(float p_inSeconds, float p_outSeconds);

private:
    float WaveAt(Wave p_wave, float p_phase, float p_step) const;
    size_t IndexOf(float p_seconds) const;

    int m_sampleRate;
    std::vector<float> m_samples;
    SeededRandom m_random;
};
