/*
 * Implements a fixed-length mono buffer sized at construction (seconds × rate), into which the
 * Add* sources mix additively, each cut off at the buffer's end, followed by whole-buffer passes.
 * IndexOf turns seconds into sample indices by truncation, treating negative times as 0. Noise,
 * rumble and crackle all draw from the one SeededRandom, so the order of those calls changes the
 * sound. Normalise applies tanh saturation before scaling, so its output peak is exact.
 */
#include "content/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// Smooths a waveform's jump at phase 0 over one sample step either side, so
// square and saw waves do not alias into harsh whistles.
float PolyBlep(float p_phase, float p_step)
{
    // Just after the wrap, t runs from 0 to 1 and the correction runs from -1 to 0 (t=0.5 gives
    // -0.25). Just before the wrap, t runs from -1 to 0 and the correction runs from 0 to 1.
    if (p_phase < p_step)
    {
        const float t = p_phase / p_step;
        return t + t - t * t - 1.0f;
    }
    if (p_phase > 1.0f - p_step)
    {
        const float t = (p_phase - 1.0f) / p_step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// When both ends are positive the glide is geometric, giving equal pitch ratios in equal times:
// from 200 to 800 Hz, the halfway point is 400 Hz, not 500. It falls back to a linear glide when
// either end is not positive, because the ratio would be unusable.
float Glide(float p_from, float p_to, float p_fraction)
{
    if (p_from <= 0.0f || p_to <= 0.0f)
        return p_from + (p_to - p_from) * p_fraction;
    return p_from * std::pow(p_to / p_from, p_fraction);
}
} // namespace

// The rate is clamped to at least 1 and negative lengths give an empty buffer; 22050 Hz for 0.5 s
// gives 11025 samples.
Synth::Synth(int p_sampleRate, float p_seconds, uint64_t p_seed)
    : m_sampleRate(std::max(p_sampleRate, 1)),
      m_samples(static_cast<size_t>(std::max(0.0f, p_seconds) * static_cast<float>(m_sampleRate)), 0.0f),
      m_random(p_seed)
{
}

int Synth::SampleRate() const
{
    return m_sampleRate;
}

const std::vector<float>& Synth::Samples() const
{
    return m_samples;
}

size_t Synth::IndexOf(float p_seconds) const
{
    return static_cast<size_t>(std::max(0.0f, p_seconds) * static_cast<float>(m_sampleRate));
}

float Synth::WaveAt(Wave p_wave, float p_phase, float p_step) const
{
    switch (p_wave)
    {
    case Wave::SINE:
        return std::sin(TWO_PI * p_phase);
    case Wave::TRIANGLE:
        // Phase 0 gives -1 and phase 0.5 gives +1.
        return 1.0f - 4.0f * std::abs(p_phase - 0.5f);
    case Wave::SQUARE:
    {
        float value = p_phase < 0.5f ? 1.0f : -1.0f;
        value += PolyBlep(p_phase, p_step);
        // The falling edge sits at phase 0.5, so its correction is taken at the phase shifted by
        // half a cycle and subtracted.
        value -= PolyBlep(std::fmod(p_phase + 0.5f, 1.0f), p_step);
        return value;
    }
    case Wave::SAW:
        return 2.0f * p_phase - 1.0f - PolyBlep(p_phase, p_step);
    }
    return 0.0f;
}

void Synth::AddTone(float p_start, Wave p_wave, float p_fromHz, float p_toHz, float p_amplitude,
                    const Envelope& p_envelope, float p_vibratoHz, float p_vibratoDepth)
{
    const float length = p_envelope.Length();
    const size_t first = IndexOf(p_start);
    const size_t count = IndexOf(length);
    const float rate = static_cast<float>(m_sampleRate);
    float phase = 0.0f;
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i)
    {
        const float t = static_cast<float>(i) / rate;
        float frequency = Glide(p_fromHz, p_toHz, length > 0.0f ? t / length : 0.0f);
        if (p_vibratoHz > 0.0f)
            frequency *= 1.0f + p_vibratoDepth * std::sin(TWO_PI * p_vibratoHz * t);
        // Step is cycles per sample, capped at 0.5 (Nyquist). Deep vibrato that drives the
        // frequency negative gives step 0 rather than running backwards.
        const float step = std::clamp(frequency / rate, 0.0f, 0.5f);
        m_samples[first + i] += p_amplitude * p_envelope.At(t) * WaveAt(p_wave, phase, step);
        // Phase is accumulated rather than computed from t, so glides and vibrato change pitch
        // without jumps in the waveform.
        phase += step;
        if (phase >= 1.0f)
            phase -= 1.0f;
    }
}

void Synth::AddNoise(float p_start, Filter::Kind p_kind, float p_fromHz, float p_toHz, float p_resonance,
                     float p_amplitude, const Envelope& p_envelope)
{
    const float length = p_envelope.Length();
    const size_t first = IndexOf(p_start);
    const size_t count = IndexOf(length);
    const float rate = static_cast<float>(m_sampleRate);
    Filter filter(p_kind, rate);
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i)
    {
        const float t = static_cast<float>(i) / rate;
        // Moving the cut-off every few samples is smooth enough and cheaper.
        if (i % 16 == 0)
            filter.Set(Glide(p_fromHz, p_toHz, length > 0.0f ? t / length : 0.0f), p_resonance);
        const float noise = m_random.Range(-1.0f, 1.0f);
        m_samples[first + i] += p_amplitude * p_envelope.At(t) * filter.Process(noise);
    }
}

void Synth::AddRumble(float p_start, float p_amplitude, const Envelope& p_envelope)
{
    const size_t first = IndexOf(p_start);
    const size_t count = IndexOf(p_envelope.Length());
    const float rate = static_cast<float>(m_sampleRate);
    float brown = 0.0f;
    Filter filter(Filter::Kind::LOW_PASS, rate);
    filter.Set(140.0f, 0.9f);
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i)
    {
        // Leaky integration, with 0.995 of the last value kept per sample, gives brown-like noise
        // that cannot drift without bound; ×6 restores its level before the 140 Hz low-pass.
        brown = (brown + 0.04f * m_random.Range(-1.0f, 1.0f)) * 0.995f;
        const float t = static_cast<float>(i) / rate;
        m_samples[first + i] += p_amplitude * p_envelope.At(t) * filter.Process(brown * 6.0f);
    }
}

void Synth::AddCrackle(float p_start, float p_seconds, float p_perSecond, float p_amplitude)
{
    const size_t first = IndexOf(p_start);
    const size_t count = IndexOf(p_seconds);
    // This is the per-sample chance of a click: 40 per second at 22050 Hz is about 0.0018.
    const float chance = p_perSecond / static_cast<float>(m_sampleRate);
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i)
    {
        if (m_random.NextFloat() >= chance)
            continue;
        // Later crackles are quieter: the debris thins out.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        const float strength = p_amplitude * fade * m_random.Range(0.3f, 1.0f);
        for (size_t k = 0; k < 6 && first + i + k < m_samples.size(); ++k)
            m_samples[first + i + k] += strength * (k % 2 == 0 ? 1.0f : -0.7f) * (1.0f - static_cast<float>(k) / 6.0f);
    }
}

void Synth::Echo(float p_delaySeconds, float p_feedback)
{
    const size_t delay = IndexOf(p_delaySeconds);
    if (delay == 0)
        return;
    // Working forward in place means each read may already hold an earlier echo, so repeats decay
    // geometrically (feedback 0.4 gives 0.4, 0.16 and so on).
    for (size_t i = delay; i < m_samples.size(); ++i)
        m_samples[i] += m_samples[i - delay] * p_feedback;
}

void Synth::LowPass(float p_hz)
{
    Filter filter(Filter::Kind::LOW_PASS, static_cast<float>(m_sampleRate));
    filter.Set(p_hz);
    for (float& sample : m_samples)
        sample = filter.Process(sample);
}

void Synth::Normalise(float p_peak)
{
    float loudest = 0.0f;
    for (float& sample : m_samples)
    {
        // Saturation comes first, so the peak is measured on the values that are then scaled. An
        // all-silent buffer is left unchanged.
        sample = std::tanh(sample);
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest <= 0.0f)
        return;
    const float scale = p_peak / loudest;
    for (float& sample : m_samples)
        sample *= scale;
}

void Synth::FadeEdges(float p_inSeconds, float p_outSeconds)
{
    const size_t total = m_samples.size();
    const size_t fadeIn = std::min(IndexOf(p_inSeconds), total);
    const size_t fadeOut = std::min(IndexOf(p_outSeconds), total);
    // The fade-out ramp ends at the last sample multiplied by 0. Fades longer than the buffer are
    // clamped, and overlapping fades both apply.
    for (size_t i = 0; i < fadeIn; ++i)
        m_samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        m_samples[total - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}
