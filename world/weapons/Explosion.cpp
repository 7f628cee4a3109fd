/*
 * Implements the bomb's explosion as a projectile that owns an explosion Animation. SetDamage
 * creates the animation at the explosion's current position, so position and heading must be set
 * first. Update ends the projectile when the animation reaches its last frame, or at once if there
 * is no animation.
 */
#include "world/weapons/Explosion.h"

#include "world/space/animation.h"

Explosion::Explosion()
{
    SetType(TYPE_PLAIN);
    InitPhysics();
}

Explosion::~Explosion() = default;

bool Explosion::SetDamage(uint32_t p_damage, uint8_t p_faction)
{
    Projectile::SetDamage(p_damage, p_faction);
    m_pAnimation = Animation::MakeExplosion(static_cast<float>(GetX()), static_cast<float>(GetY()), GetHeading());
    return true;
}

bool Explosion::Launch(const PhysicalDesc*, uint16_t, uint16_t)
{
    return true;
}

void Explosion::SetTriangles(const PhysicalDesc::Triangle* p_triangles, int p_count)
{
    if (m_pAnimation && m_pAnimation->GetPhysicalDesc())
        m_pAnimation->GetPhysicalDesc()->SetTriangles(p_triangles, p_count);
    if (m_pPhysicalDesc)
        m_pPhysicalDesc->SetTriangles(p_triangles, p_count);
}

bool Explosion::Update(float p_dt)
{
    SetStamp(GetStamp() + 1);
    if (m_pAnimation)
    {
        m_pAnimation->Update(p_dt);
        // With eight frames of 0.1 s, IsLastFrame holds after the seventh advance, about 0.7 s in,
        // before the animation would end itself.
        if (m_pAnimation->IsLastFrame())
            Projectile::SetDead(true);
    }
    else
    {
        Projectile::SetDead(true);
    }
    return true;
}

bool Explosion::Draw()
{
    return m_pAnimation ? m_pAnimation->Draw() : true;
}

void Explosion::SetDead(bool)
{
}
