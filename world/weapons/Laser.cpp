/*
 * Built-in laser. Its Fire arms a new LaserBeam and plays sound 3 once INTERVAL seconds have
 * passed, and returns null otherwise.
 */
#include "world/weapons/Laser.h"
#include "world/weapons/LaserBeam.h"
#include "world/space/Entity.h"

Laser::Laser() = default;

bool Laser::Load(BinaryFile*)
{
    SetBuiltIn(INDEX, 8, 20, AMMO_ENERGY);
    return true;
}

float Laser::GetFireRate() const
{
    return 2.0f;
}

Projectile* Laser::Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                        double p_sinceLastShot)
{
    if (p_sinceLastShot < INTERVAL)
        return nullptr;
    Projectile* shot = Arm(new LaserBeam, p_shooter, p_mountX, p_mountY, p_faction);
    Entity::PlaySound(3);
    return shot;
}
