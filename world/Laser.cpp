/*
 * Gives the laser its built-in values and two shots a second.
 */
#include "world/Laser.h"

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
