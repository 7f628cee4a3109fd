/*
 * Turns a cut-off and a Q into normalised biquad coefficients, then runs a direct-form-I
 * difference equation one sample at a time. Set leaves the input and output history alone, so
 * calling it between Process calls sweeps the cut-off without a click or a reset.
 */
#include "content/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Filter::Filter(Kind p_kind, float p_sampleRate) : m_kind(p_kind), m_sampleRate(p_sampleRate)
{
    // Gives Process usable coefficients before the first Set call: 1000 Hz at Q 0.707.
    Set(1000.0f);
}

void Filter::Set(float p_frequency, float p_resonance)
{
    // Keeps omega below pi. At 44100 Hz the top is 19845 Hz, and the Q floor of 0.05 keeps alpha
    // finite.
    const float frequency = std::clamp(p_frequency, 10.0f, m_sampleRate * 0.45f);
    const float resonance = std::max(p_resonance, 0.05f);
    const float omega = 2.0f * std::numbers::pi_v<float> * frequency / m_sampleRate;
    const float alpha = std::sin(omega) / (2.0f * resonance);
    const float cosine = std::cos(omega);
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
    switch (m_kind)
    {
    case Kind::LOW_PASS:
        b0 = (1.0f - cosine) * 0.5f;
        b1 = 1.0f - cosine;
        b2 = b0;
        break;
    case Kind::HIGH_PASS:
        b0 = (1.0f + cosine) * 0.5f;
        b1 = -(1.0f + cosine);
        b2 = b0;
        break;
    case Kind::BAND_PASS:
        b0 = alpha;
        b1 = 0.0f;
        b2 = -alpha;
        break;
    }
    // Every coefficient is divided by a0, so Process needs no a0 term.
    const float a0 = 1.0f + alpha;
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0f * cosine / a0;
    m_a2 = (1.0f - alpha) / a0;
}

float Filter::Process(float p_input)
{
    const float output = m_b0 * p_input + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = p_input;
    m_y2 = m_y1;
    m_y1 = output;
    return output;
}
