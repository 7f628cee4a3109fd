/*
 * Splits the text into m_lines on each SetText. It adds up glyph widths from the font and breaks
 * at the last space after a word once the sum passes the wrap width. Draw prints each stored line
 * one font height below the one before.
 */
#include "engine/widgets/TextBox.h"

#include "engine/draw/font.h"

TextBox::TextBox() : m_wrapWidth(DEFAULT_WIDTH)
{
}

bool TextBox::Draw()
{
    if (m_pFont == nullptr)
        return true;
    const int x = static_cast<int>(GetX());
    const int y = static_cast<int>(GetY());
    const int height = m_pFont->GetHeight();
    for (size_t i = 0; i < m_lines.size(); ++i)
        m_pFont->PrintColored(m_color[0], m_color[1], m_color[2], m_color[3], x, y + static_cast<int>(i) * height,
                              m_lines[i].c_str());
    return true;
}

void TextBox::SetText(const char* p_text)
{
    // The base stores the text and marks it present; a null text returns here, so the old lines
    // stay.
    StaticText::SetText(p_text);
    if (p_text == nullptr)
        return;
    m_lines.clear();
    const std::string& text = m_text;
    const size_t length = text.size();
    constexpr size_t NONE = std::string::npos;
    size_t lineStart = 0;
    size_t breakPoint = NONE;
    float width = 0.0f;
    size_t i = 0;
    while (i < length)
    {
        const char c = text[i];
        // The space after a word is where the line may end.
        if (c != ' ' && i + 1 < length && text[i + 1] == ' ')
            breakPoint = i + 1;
        width += m_pFont != nullptr ? m_pFont->GetCharWidth(c) : 0.0f;
        // Example: for "ab cd" with every glyph 100 wide and a wrap width of 250, breakPoint
        // becomes 2 at 'b' and the sum reaches 300 at the space. "ab" is pushed, the space is
        // skipped, and the next line starts at 'c'.
        if (width > static_cast<float>(m_wrapWidth) && breakPoint != NONE)
        {
            m_lines.push_back(text.substr(lineStart, breakPoint - lineStart));
            size_t next = breakPoint;
            while (next < length && text[next] == ' ')
                ++next;
            lineStart = next;
            width = 0.0f;
            breakPoint = NONE;
            i = next;
            continue;
        }
        ++i;
    }
    // Pushes the remaining tail; an empty text still gives one empty line, so GetHeight counts one
    // line. Trailing spaces after a break add no line.
    if (lineStart < length || m_lines.empty())
        m_lines.push_back(text.substr(lineStart));
}

void TextBox::SetWidth(int p_width)
{
    m_wrapWidth = p_width;
}

uint32_t TextBox::GetWidth() const
{
    return static_cast<uint32_t>(m_wrapWidth);
}

uint32_t TextBox::GetHeight() const
{
    return static_cast<uint32_t>(GetNumLines()) * StaticText::GetHeight();
}
