/*
 * Gives the bomb bay fixed values and a fixed rate without reading any file.
 */
#include "world/BombWeapon.h"

BombWeapon::BombWeapon() = default;

bool BombWeapon::Load(BinaryFile*)
{
    SetBuiltIn(INDEX, 25, 35, AMMO_MISSILES);
    return true;
}

float BombWeapon::GetFireRate() const
{
    return 1.8181818f;
}
