/*
 * The missile launcher's fixed values and its firing gate, which allows at most one missile per
 * INTERVAL.
 */
#include "world/weapons/MissileLauncher.h"
#include "world/weapons/Missile.h"

MissileLauncher::MissileLauncher() = default;

bool MissileLauncher::Load(BinaryFile*)
{
    SetBuiltIn(INDEX, 35, 45, AMMO_MISSILES);
    return true;
}

float MissileLauncher::GetFireRate() const
{
    // This is the reciprocal of INTERVAL: 1 / 0.15 gives about 6.67 shots per second.
    return 6.6666665f;
}

Projectile* MissileLauncher::Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY,
                                  uint8_t p_faction, double p_sinceLastShot)
{
    // A shot asked for too soon returns null, and no missile is built.
    if (p_sinceLastShot < INTERVAL)
        return nullptr;
    Projectile* shot = Arm(new Missile, p_shooter, p_mountX, p_mountY, p_faction);
    return shot;
}
