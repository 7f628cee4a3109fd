#include "engine/widgets/inputobject.h"

#include "engine/base/Assert.h"
#include "engine/input/Cursor.h"
#include "engine/draw/PhysicalDesc.h"

InputObject::InputObject(Cursor* p_pCursor) : m_pCursor(p_pCursor)
{
    ZEP_ASSERT(p_pCursor);
    m_pPhysicalDesc = new PhysicalDesc();
}

void InputObject::MoveBy(float p_dx, float p_dy)
{
    m_pPhysicalDesc->SetPosition(m_pPhysicalDesc->GetX() + p_dx, m_pPhysicalDesc->GetY() + p_dy);
}

bool InputObject::ReadCursor(int& p_x, int& p_y) const
{
    if (m_pCursor == nullptr)
    {
        p_x = 0;
        p_y = 0;
        return false;
    }
    return m_pCursor->GetPosition(p_x, p_y);
}

InputSystem* InputObject::GetInput() const
{
    return m_pCursor != nullptr ? m_pCursor->GetInput() : nullptr;
}

bool InputObject::IsInside(int p_x, int p_y, double p_left, double p_top, uint32_t p_width, uint32_t p_height)
{
    // The point as unsigned (a point left of the screen is far right); the
    // box may stand partly above or left of the screen.
    const int64_t x = static_cast<uint32_t>(p_x);
    const int64_t y = static_cast<uint32_t>(p_y);
    const int64_t left = static_cast<int>(p_left);
    const int64_t top = static_cast<int>(p_top);
    return left <= x && x < left + p_width && top <= y && y < top + p_height;
}
