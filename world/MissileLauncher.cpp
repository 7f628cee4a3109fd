/*
 * Gives the missile launcher its built-in values and a rate near 6.67.
 */
#include "world/MissileLauncher.h"

MissileLauncher::MissileLauncher() = default;

bool MissileLauncher::Load(BinaryFile*)
{
    SetBuiltIn(INDEX, 35, 45, AMMO_MISSILES);
    return true;
}

float MissileLauncher::GetFireRate() const
{
    return 6.6666665f;
}
