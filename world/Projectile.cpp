/*
 * Places and starts shots. It sets a shot's damage and faction, and puts a shot at a weapon mount
 * turned with the shooter's heading. It also builds a motion description that copies the shooter's
 * heading. Launch does nothing here and reports failure.
 */
#include "world/Projectile.h"

#include <cmath>
#include <cstdint>

#include "engine/PhysicalDesc.h"

Projectile::Projectile() : m_damage(0), m_type(0)
{
}

Projectile::~Projectile() = default;

// The faction is set with the damage. The result is always true.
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
    // A mount at the origin would divide by zero. With 1, acos(0) gives 90 degrees and the shot
    // sits on the shooter.
    if (distance == 0.0)
        distance = 1.0;
    if (!std::isfinite(p_heading))
        p_heading = 0.0;
    // Headings far outside one turn are brought near it before the sum is
    // cut to whole degrees.
    const double heading = std::fmod(p_heading, 360.0);
    // Both offsets are unsigned, so the mount angle is 0 to 90 degrees. Example: mount (3, 4) at
    // heading 0 gives distance 5. acos(0.6) is about 53.13, plus 0.5 is 53.63, and the cut below
    // makes it 53 for the trig tables.
    const double angle = std::acos(p_mountX / distance) * PhysicalDesc::RAD_TO_DEG + heading + 0.5;
    const int degree = static_cast<int>(angle);
    p_own->SetPosition(p_x + distance * PhysicalDesc::TableCos(degree),
                       p_y + distance * PhysicalDesc::TableSin(degree));
}

void Projectile::PlaceAtMount(PhysicalDesc* p_own, const PhysicalDesc& p_shooter, uint16_t p_mountX, uint16_t p_mountY)
{
    PlaceAtMount(p_own, p_shooter.GetX(), p_shooter.GetY(), p_shooter.GetHeading(), p_mountX, p_mountY);
}

// Returns a new description that the caller owns. It does not turn, and its position is not set
// here.
PhysicalDesc* Projectile::MakeMotion(const PhysicalDesc& p_shooter, double p_speed, double p_acceleration)
{
    auto* motion = new PhysicalDesc;
    motion->SetHeading(p_shooter.GetHeading());
    motion->SetTurnRate(0.0);
    motion->SetAcceleration(p_acceleration);
    motion->SetSpeed(p_speed);
    return motion;
}
