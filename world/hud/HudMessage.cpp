/*
 * Drives a HUD message in two phases: Advance reveals its text one character per elapsed
 * p_perCharacter, then counts the stay time down, fading the alpha over its last FADE_SHARE.
 */
#include "world/hud/HudMessage.h"

#include "engine/draw/font.h"

namespace
{
constexpr int WRAP_WIDTH = 512;
}

HudMessage::HudMessage(const char* p_text, float p_stay, float p_perCharacter)
    : m_fullText(p_text != nullptr ? p_text : ""), m_timeLeft(p_stay), m_totalTime(p_stay),
      m_perCharacter(p_perCharacter), m_length(static_cast<int32_t>(m_fullText.size())), m_shown(0),
      m_characterTimer(0.0f)
{
    SetFont("Arial", 14, Font::BOLD);
    SetColor(1, 1, 1, 1);
    SetWidth(WRAP_WIDTH);
}

bool HudMessage::Advance(float p_dt)
{
    if (m_shown < m_length)
    {
        m_characterTimer += p_dt;
        if (m_characterTimer >= m_perCharacter)
        {
            m_characterTimer = 0.0f;
            ++m_shown;
            SetText(m_fullText.substr(0, static_cast<size_t>(m_shown)).c_str());
        }
        return true;
    }
    m_timeLeft -= p_dt;
    if (m_timeLeft <= 0.0f)
        return false;
    // With a 10 s stay, fading starts at 3 s left, and at 1.5 s left the alpha is 1.5 / 3 = 0.5.
    const float fadeTime = FADE_SHARE * m_totalTime;
    if (m_timeLeft <= fadeTime)
        SetColor(1, 1, 1, m_timeLeft / fadeTime);
    return true;
}
