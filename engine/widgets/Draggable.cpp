/*
 * Moves a widget with the cursor. Each frame Update reads the cursor, starts a drag on a fresh
 * press that passes HitTest, and keeps the grab offset while the button stays down. On release it
 * ends the drag and sets a drop flag that TakeDropped hands out once.
 */
#include "engine/widgets/Draggable.h"

#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"

Draggable::Draggable(Cursor* p_pCursor)
    : InputObject(p_pCursor), m_dragging(false), m_dropped(false), m_previousButton(false), m_grabOffsetX(0),
      m_grabOffsetY(0)
{
}

bool Draggable::Update(float p_dt)
{
    (void)p_dt;
    int x = 0;
    int y = 0;
    const bool down = ReadCursor(x, y);
    if (m_dragging)
    {
        if (down)
        {
            m_pPhysicalDesc->SetPosition(x + m_grabOffsetX, y + m_grabOffsetY);
        }
        else
        {
            m_dropped = true;
            m_dragging = false;
        }
    }
    else if (down && !m_previousButton && HitTest(x, y))
    {
        // A drag starts only on the frame the button goes down.
        GrabAt(x, y);
    }
    m_previousButton = down;
    return true;
}

void Draggable::GrabAt(int p_x, int p_y)
{
    m_dragging = true;
    // The offset is the object's corner minus the cursor point. An object at (100, 50) grabbed at
    // (110, 60) gives (-10, -10), so with the cursor at (200, 200) it is placed at (190, 190).
    m_grabOffsetX = static_cast<int>(GetX()) - p_x;
    m_grabOffsetY = static_cast<int>(GetY()) - p_y;
}

bool Draggable::Draw()
{
    if (m_pImage != nullptr)
        m_pImage->DrawAt(GetX(), GetY(), 0.0, true);
    return true;
}

bool Draggable::HitTest(int p_x, int p_y)
{
    if (m_pImage == nullptr)
        return false;
    return IsInside(p_x, p_y, GetX(), GetY(), static_cast<uint32_t>(m_pImage->GetWidth()),
                    static_cast<uint32_t>(m_pImage->GetHeight()));
}

bool Draggable::TakeDropped()
{
    const bool dropped = m_dropped;
    m_dropped = false;
    return dropped;
}

void Draggable::SetColor(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha)
{
    if (m_pImage != nullptr)
        m_pImage->SetColor(p_red, p_green, p_blue, p_alpha);
}
