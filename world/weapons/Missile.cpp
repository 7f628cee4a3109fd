/*
 * Missile life: SetDamage loads the picture, Launch starts it from the shooter's mount, Update
 * ages it until LIFETIME marks it dead, and every SetDead call runs Explode.
 */
#include "world/weapons/Missile.h"

#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"
#include "world/space/Level.h"
#include "world/space/MissionHost.h"
#include "world/space/animation.h"

namespace
{
constexpr const char* IMAGE = "art\\missile00.bmp";
constexpr int EXPLOSION_SOUND = 1;
// An 8 x 16 rectangle.
constexpr PhysicalDesc::Triangle SHAPE[2] = {
    {{{0, 0}, {0, 16}, {8, 0}}},
    {{{8, 16}, {8, 0}, {0, 16}}},
};
}

Missile::Missile() : m_age(0.0f)
{
    SetType(TYPE_MISSILE);
}

bool Missile::SetDamage(uint32_t p_damage, uint8_t p_faction)
{
    Projectile::SetDamage(p_damage, p_faction);
    LoadImage(IMAGE);
    return true;
}

bool Missile::Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY)
{
    if (p_shooter == nullptr)
        return false;
    // Speed is the shooter's own plus SPEED, so a shooter moving at 200 starts the missile at
    // 1224.
    StartMotion(*p_shooter, p_shooter->GetSpeed() + SPEED, ACCELERATION);
    m_pPhysicalDesc->SetTriangles(SHAPE, 2);
    PlaceAtMount(m_pPhysicalDesc, *p_shooter, p_mountX, p_mountY);
    return true;
}

bool Missile::Update(float p_dt)
{
    SetStamp(GetStamp() + 1);
    if (m_pPhysicalDesc)
        m_pPhysicalDesc->Update(p_dt);
    m_age += p_dt;
    // Death comes only once the summed frame times pass LIFETIME, and marking it dead here also
    // explodes it through the SetDead override below.
    if (m_age > LIFETIME)
        SetDead(true);
    return true;
}

bool Missile::Draw()
{
    if (m_pImage && m_pPhysicalDesc)
        m_pImage->DrawAt(m_pPhysicalDesc->GetX(), m_pPhysicalDesc->GetY(), m_pPhysicalDesc->GetHeading(), false);
    return true;
}

void Missile::SetDead(bool p_dead)
{
    Projectile::SetDead(p_dead);
    Explode();
}

void Missile::Explode()
{
    // The explosion takes the missile's position and heading at the moment of death, and release
    // hands ownership of the animation to the level's ship layer.
    MissionHost::AddToLevel(
        Animation::MakeExplosion(static_cast<float>(GetX()), static_cast<float>(GetY()), GetHeading()).release(),
        Level::SHIPS);
    PlaySound(EXPLOSION_SOUND);
}
