/*
 * Built-in bomb bay. It takes fixed values, and its Fire arms a new Bomb only when at least
 * INTERVAL seconds have passed.
 */
#include "world/weapons/BombWeapon.h"
#include "world/weapons/Bomb.h"

BombWeapon::BombWeapon() = default;

bool BombWeapon::Load(BinaryFile*)
{
    SetBuiltIn(INDEX, 25, 35, AMMO_MISSILES);
    return true;
}

float BombWeapon::GetFireRate() const
{
    // 1 / INTERVAL, that is 1 / 0.55.
    return 1.8181818f;
}

Projectile* BombWeapon::Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                             double p_sinceLastShot)
{
    if (p_sinceLastShot < INTERVAL)
        return nullptr;
    Projectile* shot = Arm(new Bomb, p_shooter, p_mountX, p_mountY, p_faction);
    return shot;
}
