/*
 * Each Update reads the cursor and finds press and release edges against m_previousButton. It then
 * updates m_pressed, the click count and the double-click flag, which WasClicked hands out and
 * resets. Draw picks the pressed image while the button is held down and centres the label over
 * m_size plus the offsets for that state. The font comes from the global list and is released when
 * it is replaced and on destruction.
 */
#include "engine/widgets/button.h"

#include "engine/base/Assert.h"
#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"

Button::Button(Cursor* p_pCursor)
    : InputObject(p_pCursor), m_previousButton(false), m_previousX(0), m_previousY(0), m_pressed(false),
      m_timeSinceClick(START_SECONDS), m_doubleClick(false), m_pFont(nullptr),
      m_hasText(false), m_textColor{1.0, 1.0, 1.0, 1.0}, m_textOffsets{0, 0, 0, 0}, m_clickCount(0), m_size{0, 0},
      m_beganInside(false)
{
    m_previousButton = ReadCursor(m_previousX, m_previousY);
}

Button::~Button()
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
}

bool Button::Update(float p_dt)
{
    // The timer runs every frame and is reset on each click, so a double click is timed from
    // release to release.
    m_timeSinceClick += p_dt;
    int x = 0;
    int y = 0;
    const bool down = ReadCursor(x, y);
    const bool press = down && !m_previousButton;
    const bool release = !down && m_previousButton;
    // Cleared before the hit test, so that once the mouse button is up, coming back over the
    // button no longer presses it.
    if (release)
        m_beganInside = false;
    if (Contains(x, y))
    {
        if (press)
        {
            m_pressed = true;
            m_beganInside = true;
        }
        else if (release && m_pressed)
        {
            m_pressed = false;
            ++m_clickCount;
            // Example: releases 0.3 s apart make a double click; the first click ever meets a
            // timer of at least 200 and counts as single.
            if (m_timeSinceClick < DOUBLE_CLICK_SECONDS)
                m_doubleClick = true;
            m_timeSinceClick = 0.0f;
        }
        else if (m_beganInside)
        {
            // The pointer came back with the mouse button still held.
            m_pressed = true;
        }
    }
    else
    {
        // Leaving the rectangle un-presses the button but keeps m_beganInside, so coming back
        // while still holding presses it again; a release outside gives no click.
        m_pressed = false;
    }
    m_previousButton = down;
    m_previousX = x;
    m_previousY = y;
    return true;
}

bool Button::Draw()
{
    if (m_pPhysicalDesc == nullptr)
        return true;
    const int x = static_cast<int>(m_pPhysicalDesc->GetX());
    const int y = static_cast<int>(m_pPhysicalDesc->GetY());
    // Falls back to the normal image when there is no pressed image.
    Image* image = (m_pressed && m_pPressedImage != nullptr) ? m_pPressedImage.get() : m_pImage;
    if (image != nullptr)
        image->DrawAt(x, y, 0.0, true);
    if (m_pFont != nullptr && m_hasText)
    {
        // Elements 0 and 1 are the offsets when up, and elements 2 and 3 the offsets when held
        // down.
        const int* offsets = m_pressed ? &m_textOffsets[2] : &m_textOffsets[0];
        // Signed, so that a label wider than its button overhangs both sides.
        const int width = m_size.width;
        const int height = m_size.height;
        const int textWidth = static_cast<int>(m_pFont->GetTextWidth(m_text.c_str()));
        // Example: a button 100 x 40, a label 60 wide and a font 20 high give a text height of 22,
        // so the label is drawn at x + 20 and y + 9 plus the offsets.
        const int textHeight = static_cast<int>(m_pFont->GetHeight() * 1.1);
        const int textX = x + offsets[0] + (width - textWidth) / 2;
        const int textY = y + offsets[1] + (height - textHeight) / 2;
        m_pFont->PrintColored(m_textColor[0], m_textColor[1], m_textColor[2], m_textColor[3], textX, textY,
                              m_text.c_str());
    }
    return true;
}

bool Button::LoadImages(const char* p_upFile, const char* p_downFile)
{
    if (p_downFile != nullptr)
    {
        // Made on first need and reused by later calls.
        if (m_pPressedImage == nullptr)
            m_pPressedImage = std::make_unique<Image>();
        ZEP_ASSERT(m_pPressedImage);
        if (!m_pPressedImage->Load(p_downFile))
            return false;
    }
    // Reached only when the pressed image loaded or was not named; the size is taken from the
    // normal image whatever LoadImage answers.
    bool loaded = LoadImage(p_upFile);
    m_size.width = m_pImage->GetWidth();
    m_size.height = m_pImage->GetHeight();
    if (m_pPressedImage != nullptr)
        ZEP_ASSERT(m_size.width == m_pPressedImage->GetWidth() && m_size.height == m_pPressedImage->GetHeight());
    return loaded;
}

void Button::SetSize(int p_width, int p_height)
{
    m_size.width = p_width;
    m_size.height = p_height;
    if (m_pImage != nullptr)
        m_pImage->SetSize(p_width, p_height);
    if (m_pPressedImage != nullptr)
        m_pPressedImage->SetSize(p_width, p_height);
}

bool Button::SetFont(const char* p_typeFace, int p_size, int p_flags)
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
    m_pFont = g_fontList.Get(p_typeFace, p_size, p_flags);
    return true;
}

bool Button::SetText(const char* p_text, double p_red, double p_green, double p_blue, double p_alpha)
{
    ZEP_ASSERT(p_text);
    if (p_text == nullptr)
        return false;
    // The font is set before the text is stored, so a labelled button always has a font to print
    // with.
    if (m_pFont == nullptr)
        SetFont("Arial", 12, 0);
    m_text = p_text;
    m_hasText = true;
    m_textColor[0] = p_red;
    m_textColor[1] = p_green;
    m_textColor[2] = p_blue;
    m_textColor[3] = p_alpha;
    return true;
}

const char* Button::GetText() const
{
    return m_hasText ? m_text.c_str() : nullptr;
}

void Button::SetTextOffsets(int p_normalX, int p_normalY, int p_pressedX, int p_pressedY)
{
    m_textOffsets[0] = p_normalX;
    m_textOffsets[1] = p_normalY;
    m_textOffsets[2] = p_pressedX;
    m_textOffsets[3] = p_pressedY;
}

bool Button::WasClicked(int* p_kind)
{
    if (p_kind != nullptr)
    {
        if (m_clickCount == 0)
            *p_kind = NO_CLICK;
        else
            *p_kind = m_doubleClick ? DOUBLE_CLICK : SINGLE_CLICK;
    }
    m_clickCount = 0;
    m_doubleClick = false;
    // Answers the current held state; the clicks are reported only through p_kind.
    return m_pressed;
}

void Button::Press()
{
    m_pressed = true;
}

void Button::Unpress()
{
    m_pressed = false;
}

bool Button::Contains(int p_x, int p_y) const
{
    // Tests against a rectangle at the widget's position with the size kept in m_size, which
    // LoadImages or SetSize set.
    return IsInside(p_x, p_y, GetX(), GetY(), static_cast<uint32_t>(m_size.width),
                    static_cast<uint32_t>(m_size.height));
}
