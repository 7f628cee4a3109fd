#pragma once
#include <string>

#include "engine/widgets/staticobjects.h"

class Font;

// One line of text in a colour, drawn literally at the widget's position.
// Without a text it draws nothing and answers false, which stops the drawing
// of the rest of its menu.
class StaticText : public StaticObject
{
public:
    // Lifetime: no text, Arial 12, opaque white.
    StaticText();
    ~StaticText() override;

    // Frame
    bool Draw() override;

    // Contents
    virtual void SetText(const char* p_text);
    const char* GetText() const;
    void SetColor(double p_red, double p_green, double p_blue, double p_alpha);
    // Releases the old font; returns the new one.
    Font* SetFont(const char* p_typeFace, int p_size, int p_flags);

    // Size: the text's width (0 without text) and the font's height.
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;

protected:
    std::string m_text;
    Font* m_pFont;
    double m_color[4];

private:
    bool m_hasText;
};
