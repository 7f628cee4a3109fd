/*
 * Each Update reads the cursor and its button. It starts a drag on a fresh press inside the track
 * and, while the drag lasts, turns the cursor's x into the nearest step. m_previousButton holds
 * the last frame's button, so a press that began off the track never drags. Draw puts the knob's
 * middle at the step's share of the track width.
 */
#include "engine/widgets/slidebar.h"

#include "engine/base/Assert.h"

SlideBar::SlideBar(Cursor* p_pCursor)
    : InputObject(p_pCursor), m_steps(DEFAULT_STEPS), m_value(0), m_dragging(false), m_previousButton(false)
{
    m_pImage = new Image;
    ZEP_ASSERT(m_pImage);
    m_pImage->Load("art\\slider_bg.bmp");
    m_knob.Load("art\\slider.bmp");
    SetLength(DEFAULT_LENGTH);
}

SlideBar::~SlideBar() = default;

bool SlideBar::Update(float p_dt)
{
    (void)p_dt;
    int x = 0;
    int y = 0;
    const bool down = ReadCursor(x, y);
    const int trackWidth = m_pImage->GetWidth();
    // A release ends any drag, and a held button only continues one.
    if (!down)
        m_dragging = false;
    else if (!m_previousButton && IsInside(x, y, GetX(), GetY(), static_cast<uint32_t>(trackWidth),
                                           static_cast<uint32_t>(m_pImage->GetHeight())))
        m_dragging = true;
    if (m_dragging)
    {
        // One step, or a track one unit long, has only the start.
        if (m_steps <= 1 || trackWidth <= 1)
        {
            m_value = 0;
        }
        else
        {
            const int half = (trackWidth - 1) / 2;
            // Adding half the track before dividing rounds to the nearest step: a 201-wide track
            // with 5 steps and the cursor 30 past its start gives (120 + 100) / 200 = 1.1, so step
            // 1.
            const double place = ((x - GetX()) * (m_steps - 1) + half) / (trackWidth - 1);
            int value = static_cast<int>(place);
            if (value < 0)
                value = 0;
            if (value >= m_steps)
                value = m_steps - 1;
            m_value = value;
        }
    }
    m_previousButton = down;
    return true;
}

int SlideBar::GetKnobOffset() const
{
    const int trackWidth = m_pImage->GetWidth();
    int centre = 0;
    if (m_steps > 1)
        centre = (m_value * (trackWidth - 1) + (m_steps - 1) / 2) / (m_steps - 1);
    return centre - m_knob.GetWidth() / 2;
}

bool SlideBar::Draw()
{
    const int x = static_cast<int>(GetX());
    const int y = static_cast<int>(GetY());
    m_pImage->DrawAt(x, y, 0.0, false);
    m_knob.DrawAt(x + GetKnobOffset(), y - m_knob.GetHeight() / 2 + m_pImage->GetHeight() / 2, 0.0, false);
    return true;
}

void SlideBar::SetSize(int p_width, int p_height)
{
    (void)p_width;
    (void)p_height;
}

void SlideBar::SetLength(int p_length)
{
    m_pImage->SetWidth(p_length);
}

void SlideBar::SetSteps(int p_steps)
{
    // Rescales with rounding: value 128 of 256 steps, going to 11 steps, gives (1280 + 127) / 255
    // = 5.
    if (m_steps <= 1)
        m_value = 0;
    else
        m_value = (m_value * (p_steps - 1) + (m_steps - 1) / 2) / (m_steps - 1);
    m_steps = p_steps;
}

void SlideBar::SetValue(int p_value)
{
    m_value = p_value < m_steps - 1 ? p_value : m_steps - 1;
}
