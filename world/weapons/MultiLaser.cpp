/*
 * The multi-laser's fixed values and its firing, which allows at most one volley a second, each
 * volley a three-beam shot.
 */
#include "world/weapons/MultiLaser.h"
#include "world/weapons/MultiLaserBeam.h"
#include "world/space/Entity.h"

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

Projectile* MultiLaser::Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                             double p_sinceLastShot)
{
    if (p_sinceLastShot < INTERVAL)
        return nullptr;
    // The sound plays only when a shot is really fired, before the beam is armed.
    Entity::PlaySound(3);
    Projectile* shot = Arm(new MultiLaserBeam, p_shooter, p_mountX, p_mountY, p_faction);
    return shot;
}
