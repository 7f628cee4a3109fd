/*
 * Gives the BFG weapon fixed values without reading any file, firing 0.2 times a second.
 */
#include "world/BFGWeapon.h"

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
