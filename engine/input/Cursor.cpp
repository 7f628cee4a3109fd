#include "engine/input/Cursor.h"

#include <climits>
#include <cstdint>

#include "engine/base/Assert.h"
#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/gfxopengl.h"
#include "engine/input/mouse.h"

namespace
{
// The pointer moves twice as far as the raw mouse counts.
constexpr double MOUSE_SCALE = 2.0;

// Drops the fraction; values beyond the int range are held at its ends.
int CutToInt(double p_value)
{
    if (!(p_value > static_cast<double>(INT_MIN)))
        return INT_MIN;
    if (p_value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(p_value);
}

double Clamp(double p_value, int p_limit)
{
    if (p_value < 0.0)
        return 0.0;
    if (p_value >= p_limit)
        return p_limit - 1;
    return p_value;
}
}

Cursor g_cursor;

Cursor::Cursor() : m_hotSpotX(0.0), m_hotSpotY(0.0), m_pMouse(nullptr), m_pInput(nullptr), m_loaded(false)
{
}

bool Cursor::Load(const char*, float p_hotSpotX, float p_hotSpotY, Mouse* p_mouse)
{
    if (m_loaded)
        return false;
    // A missing bitmap leaves an empty image; the cursor still works.
    LoadImage("art\\cursor.bmp");
    m_hotSpotX = p_hotSpotX;
    m_hotSpotY = p_hotSpotY;
    m_pMouse = p_mouse;
    if (m_pPhysicalDesc == nullptr)
        m_pPhysicalDesc = new PhysicalDesc();
    m_pPhysicalDesc->SetPosition(m_hotSpotX, m_hotSpotY);
    m_loaded = true;
    return true;
}

bool Cursor::IsLoaded() const
{
    return m_loaded;
}

void Cursor::ForgetMouse(const Mouse* p_mouse)
{
    if (m_pMouse == p_mouse)
        m_pMouse = nullptr;
}

void Cursor::SetMouse(Mouse* p_mouse)
{
    m_pMouse = p_mouse;
}

bool Cursor::HasMouse() const
{
    return m_pMouse != nullptr;
}

void Cursor::SetInput(InputSystem* p_input)
{
    m_pInput = p_input;
}

void Cursor::ForgetInput(const InputSystem* p_input)
{
    if (m_pInput == p_input)
        m_pInput = nullptr;
}

InputSystem* Cursor::GetInput() const
{
    return m_pInput;
}

bool Cursor::Update(float)
{
    if (m_pPhysicalDesc == nullptr || m_pMouse == nullptr)
        return true;
    int dx = 0;
    int dy = 0;
    m_pMouse->GetMovement(dx, dy);
    // The clamp holds the drawn corner on the screen; the hot spot may reach past it.
    double x = m_pPhysicalDesc->GetX() + MOUSE_SCALE * dx;
    double y = m_pPhysicalDesc->GetY() + MOUSE_SCALE * dy;
    m_pPhysicalDesc->SetPosition(Clamp(x, GLContext::LOGICAL_WIDTH), Clamp(y, GLContext::LOGICAL_HEIGHT));
    return true;
}

bool Cursor::Draw()
{
    if (m_pImage == nullptr || m_pPhysicalDesc == nullptr)
        return true;
    uint16_t x = static_cast<uint16_t>(CutToInt(m_pPhysicalDesc->GetX()));
    uint16_t y = static_cast<uint16_t>(CutToInt(m_pPhysicalDesc->GetY()));
    m_pImage->DrawAt(x, y, 0.0, true);
    return true;
}

bool Cursor::GetPosition(int& p_x, int& p_y) const
{
    ZEP_ASSERT(m_pPhysicalDesc);
    ZEP_ASSERT(m_pMouse);
    if (m_pPhysicalDesc == nullptr)
    {
        p_x = 0;
        p_y = 0;
        return false;
    }
    p_x = CutToInt(m_pPhysicalDesc->GetX() + m_hotSpotX);
    p_y = CutToInt(m_pPhysicalDesc->GetY() + m_hotSpotY);
    // Without a mouse the pointer stays where it was, with no button held.
    return m_pMouse != nullptr && m_pMouse->IsButtonDown(0);
}
