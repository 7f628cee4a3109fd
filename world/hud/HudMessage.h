#pragma once
#include <cstdint>
#include <string>

#include "engine/widgets/TextBox.h"

// A timed message of the heads-up display: it types itself out one
// character at a time, stays for its show time, fades out during the last
// three tenths of it and is then done. Its text is drawn literally.
class HudMessage : public TextBox
{
public:
    // The share of the show time during which the message fades.
    static constexpr float FADE_SHARE = 0.3f;

    // Nothing shown yet: the box has no text until the first character.
    HudMessage(const char* p_text, float p_stay, float p_perCharacter);

    // Types at most one character a frame, then counts the show time down;
    // false once the message is done.
    bool Advance(float p_dt);

    // State
    int32_t GetLength() const { return m_length; }
    int32_t GetShown() const { return m_shown; }
    double GetAlpha() const { return m_color[3]; }

private:
    std::string m_fullText;
    float m_timeLeft;
    float m_totalTime;
    float m_perCharacter;
    int32_t m_length;
    int32_t m_shown;
    float m_characterTimer;
};
