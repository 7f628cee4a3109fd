/*
 * Implements the bullet. Launch sets its speed, one small triangle as its collision shape, its
 * place at the mount and its image; Update moves it and ends it past LIFETIME.
 */
#include "world/weapons/Bullet.h"

#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"

namespace
{
constexpr const char* IMAGE = "art\\bullet00.bmp";
// One right triangle, two units on each short side, as the whole collision shape.
constexpr PhysicalDesc::Triangle SHAPE = {{{0, 0}, {2, 2}, {2, 0}}};
}

Bullet::Bullet() : m_age(0.0)
{
    SetType(TYPE_PLAIN);
}

bool Bullet::Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY)
{
    if (p_shooter == nullptr)
        return false;
    StartMotion(*p_shooter, p_shooter->GetSpeed() + SPEED, 0.0);
    m_pPhysicalDesc->SetTriangles(&SHAPE, 1);
    PlaceAtMount(m_pPhysicalDesc, *p_shooter, p_mountX, p_mountY);
    LoadImage(IMAGE);
    return true;
}

bool Bullet::Update(float p_dt)
{
    if (m_pPhysicalDesc)
        m_pPhysicalDesc->Update(p_dt);
    m_age += p_dt;
    if (m_age > LIFETIME)
        SetDead(true);
    return true;
}

bool Bullet::Draw()
{
    if (m_pImage && m_pPhysicalDesc)
        m_pImage->DrawAt(m_pPhysicalDesc->GetX(), m_pPhysicalDesc->GetY(), 0.0, false);
    return true;
}
