#pragma once

// A two-pole (biquad) filter for shaping synthesised sounds: low-pass,
// high-pass or band-pass, with a cut-off that may move while it runs.
class Filter
{
public:
    enum class Kind
    {
        LOW_PASS,
        HIGH_PASS,
        BAND_PASS
    };

    Filter(Kind p_kind, float p_sampleRate);

    // Settings: cut-off (or centre) frequency in Hz and resonance (Q).
    void Set(float p_frequency, float p_resonance = 0.707f);

    // Processing: one sample in, one out.
    float Process(float p_input);

private:
    Kind m_kind;
    float m_sampleRate;
    float m_b0 = 1.0f, m_b1 = 0.0f, m_b2 = 0.0f, m_a1 = 0.0f, m_a2 = 0.0f;
    float m_x1 = 0.0f, m_x2 = 0.0f, m_y1 = 0.0f, m_y2 = 0.0f;
};
