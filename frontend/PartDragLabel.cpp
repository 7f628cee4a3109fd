/*
 * Draws a dragged part's name at the label's position, in a colour chosen from the label's kind
 * code.
 */
#include "frontend/PartDragLabel.h"

#include "engine/draw/font.h"

PartDragLabel::PartDragLabel() : m_partType(5)
{
}

bool PartDragLabel::Draw()
{
    const char* text = GetText();
    Font* font = GetFont();
    // Without text or a font nothing is drawn, but the frame still reports true.
    if (text == nullptr || font == nullptr)
        return true;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    KindColour(m_partType, red, green, blue);
    font->PrintColored(red, green, blue, 1.0, static_cast<int>(GetX()), static_cast<int>(GetY()), text);
    return true;
}

void PartDragLabel::KindColour(int p_kind, double& p_red, double& p_green, double& p_blue)
{
    // Hulls are pale green, engines pale yellow, shields pale cyan and weapons pale red. Kinds 3
    // and 4, and any other code, fall through to the grey below.
    switch (p_kind)
    {
    case 0:
        p_red = 0.75, p_green = 1.0, p_blue = 0.75;
        break;
    case 1:
        p_red = 1.0, p_green = 1.0, p_blue = 0.75;
        break;
    case 2:
        p_red = 0.75, p_green = 1.0, p_blue = 1.0;
        break;
    case 5:
        p_red = 1.0, p_green = 0.75, p_blue = 0.75;
        break;
    default:
        // Power plants, copilots and anything else: a light grey that reads
        // on the list's dark rows.
        p_red = p_green = p_blue = 0.85;
        break;
    }
}
