/*
 * Gives every part its shared behaviour: no per-frame work, no plain Draw, an optional image drawn
 * at a given place and heading, and a name, price and number that loaders fill in.
 */
#include "world/parts/Part.h"

#include "engine/draw/Image.h"

Part::Part() : m_number(0), m_price(0)
{
}

Part::~Part() = default;

bool Part::Update(float)
{
    return true;
}

bool Part::Draw()
{
    return false;
}

bool Part::DrawAt(double p_x, double p_y, double p_heading)
{
    if (m_pImage != nullptr)
        m_pImage->DrawAt(p_x, p_y, p_heading, true);
    return true;
}

const char* Part::GetName() const
{
    // Null rather than an empty string while no loader has set a name.
    return m_name ? m_name->c_str() : nullptr;
}

int32_t Part::GetPrice() const
{
    return m_price;
}

int32_t Part::GetNumber() const
{
    return m_number;
}

void Part::SetName(const std::string& p_name)
{
    m_name = p_name;
}
