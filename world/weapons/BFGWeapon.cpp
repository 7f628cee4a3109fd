/*
 * Built-in BFG weapon. It takes fixed values instead of file data, and its Fire refuses shots
 * closer together than INTERVAL and otherwise arms a new BFGShot.
 */
#include "world/weapons/BFGWeapon.h"
#include "world/weapons/BFG.h"

BFGWeapon::BFGWeapon() = default;

bool BFGWeapon::Load(BinaryFile*)
{
    SetBuiltIn(INDEX, 50000, 50001, AMMO_ENERGY);
    return true;
}

float BFGWeapon::GetFireRate() const
{
    return 0.2f;
}

Projectile* BFGWeapon::Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                            double p_sinceLastShot)
{
    if (p_sinceLastShot < INTERVAL)
        return nullptr;
    Projectile* shot = Arm(new BFGShot, p_shooter, p_mountX, p_mountY, p_faction);
    return shot;
}
