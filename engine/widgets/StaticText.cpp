/*
 * Keeps a text, a colour and a font taken from the global font list. The font is handed back with
 * Release whenever it is replaced and on destruction, so each Get has exactly one Release. Draw
 * prints through the font, and the width and height come from the font's metrics.
 */
#include "engine/widgets/StaticText.h"

#include "engine/base/Assert.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"

StaticText::StaticText() : m_pFont(nullptr), m_color{1.0, 1.0, 1.0, 1.0}, m_hasText(false)
{
    m_pFont = g_fontList.Get("Arial", 12, 0);
}

StaticText::~StaticText()
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
}

bool StaticText::Draw()
{
    if (!m_hasText || m_pFont == nullptr)
        return false;
    return m_pFont->PrintColored(m_color[0], m_color[1], m_color[2], m_color[3], static_cast<int>(GetX()),
                                 static_cast<int>(GetY()), m_text.c_str());
}

void StaticText::SetText(const char* p_text)
{
    ZEP_ASSERT(p_text);
    if (p_text == nullptr)
        return;
    m_text = p_text;
    m_hasText = true;
}

const char* StaticText::GetText() const
{
    // Gives nullptr, not an empty string, until SetText has succeeded once.
    return m_hasText ? m_text.c_str() : nullptr;
}

void StaticText::SetColor(double p_red, double p_green, double p_blue, double p_alpha)
{
    m_color[0] = p_red;
    m_color[1] = p_green;
    m_color[2] = p_blue;
    m_color[3] = p_alpha;
}

Font* StaticText::SetFont(const char* p_typeFace, int p_size, int p_flags)
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
    m_pFont = g_fontList.Get(p_typeFace, p_size, p_flags);
    return m_pFont;
}

uint32_t StaticText::GetWidth() const
{
    if (!m_hasText || m_pFont == nullptr)
        return 0;
    return static_cast<uint32_t>(static_cast<int>(m_pFont->GetTextWidth(m_text.c_str())));
}

uint32_t StaticText::GetHeight() const
{
    return m_pFont != nullptr ? static_cast<uint32_t>(m_pFont->GetHeight()) : 0;
}
