/*
 * Shows a grey box with fixed text while the countdown set by Show stays above zero. The owner
 * calls Update each frame to count down and Draw to paint the box.
 */
#include "frontend/TimedMessageBox.h"

#include "engine/draw/font.h"

TimedMessageBox::TimedMessageBox(const char* p_text) : m_timeLeft(0.0f)
{
    m_frame.SetScale(0.65f);
    m_frame.SetSize(280, 150);
    m_frame.SetColor(150, 150, 150, 130);
    m_frame.SetPosition(372.0f, 309.0f);
    m_text.SetFont("Tahoma", 18, Font::BOLD);
    m_text.SetText(p_text);
    // Centred on the screen's middle, halves rounded down.
    const int width = static_cast<int>(m_text.GetWidth());
    const int height = static_cast<int>(m_text.GetHeight());
    // A text 151 pixels wide lands at x = 512 - 75 = 437.
    m_text.SetPosition(static_cast<float>(512 - width / 2), static_cast<float>(384 - height / 2));
}

void TimedMessageBox::Show(float p_seconds)
{
    m_timeLeft = p_seconds;
}

void TimedMessageBox::Update(float p_dt)
{
    m_timeLeft -= p_dt;
    if (m_timeLeft < 0.0f)
        m_timeLeft = 0.0f;
}

void TimedMessageBox::Draw()
{
    if (m_timeLeft <= 0.0f)
        return;
    m_frame.Draw();
    m_text.Draw();
}
