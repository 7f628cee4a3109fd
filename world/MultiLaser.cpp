/*
 * Gives the multi-laser the laser's built-in values and one volley a second.
 */
#include "world/MultiLaser.h"

MultiLaser::MultiLaser() = default;

bool MultiLaser::Load(BinaryFile*)
{
    SetBuiltIn(INDEX, 8, 20, AMMO_ENERGY);
    return true;
}

float MultiLaser::GetFireRate() const
{
    return 1.0f;
}
