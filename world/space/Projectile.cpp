#include "world/space/Projectile.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "engine/draw/PhysicalDesc.h"

Projectile::Projectile() : m_damage(0), m_type(0), m_pPlayerShip(nullptr)
{
}

Projectile::~Projectile()
{
    // The motion is a member, not the game object's to delete.
    if (m_pPhysicalDesc == &m_motion)
        m_pPhysicalDesc = nullptr;
}

void Projectile::SetPlayerShip(Entity* p_player)
{
    m_pPlayerShip = p_player;
}

bool Projectile::SetDamage(uint32_t p_damage, uint8_t p_faction)
{
    m_damage = p_damage;
    SetFaction(p_faction);
    return true;
}

bool Projectile::Launch(const PhysicalDesc*, uint16_t, uint16_t)
{
    return false;
}

void Projectile::PlaceAtMount(PhysicalDesc* p_own, double p_x, double p_y, double p_heading, uint16_t p_mountX,
                              uint16_t p_mountY)
{
    if (p_own == nullptr)
        return;
    // Squares of two 16-bit numbers overflow 32 bits together.
    const int64_t squares = static_cast<int64_t>(p_mountX) * p_mountX + static_cast<int64_t>(p_mountY) * p_mountY;
    double distance = std::sqrt(static_cast<double>(squares));
    if (distance == 0.0)
        distance = 1.0;
    if (!std::isfinite(p_heading))
        p_heading = 0.0;
    // Headings far outside one turn are brought near it before the sum is
    // cut to whole degrees.
    const double heading = std::fmod(p_heading, 360.0);
    const double angle = std::acos(p_mountX / distance) * PhysicalDesc::RAD_TO_DEG + heading + 0.5;
    const int degree = static_cast<int>(angle);
    p_own->SetPosition(p_x + distance * PhysicalDesc::TableCos(degree),
                       p_y + distance * PhysicalDesc::TableSin(degree));
}

void Projectile::PlaceAtMount(PhysicalDesc* p_own, const PhysicalDesc& p_shooter, uint16_t p_mountX, uint16_t p_mountY)
{
    PlaceAtMount(p_own, p_shooter.GetX(), p_shooter.GetY(), p_shooter.GetHeading(), p_mountX, p_mountY);
}

void Projectile::StartMotion(const PhysicalDesc& p_shooter, double p_speed, double p_acceleration)
{
    if (m_pPhysicalDesc != &m_motion)
    {
        delete m_pPhysicalDesc;
    }
    else
    {
        // A second launch starts from a fresh motion, as the first did.
        m_motion.~PhysicalDesc();
        ::new (&m_motion) PhysicalDesc;
    }
    m_pPhysicalDesc = &m_motion;
    m_motion.SetHeading(p_shooter.GetHeading());
    m_motion.SetTurnRate(0.0);
    m_motion.SetAcceleration(p_acceleration);
    m_motion.SetSpeed(p_speed);
}
