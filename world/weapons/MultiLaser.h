#pragma once
#include "world/weapons/Laser.h"

// The multi-laser: a fan of laser beams, at most one volley a second.
class MultiLaser : public Laser
{
public:
    static constexpr int INDEX = 2;

    MultiLaser();

    // Takes the kind's fixed values; the file is not read.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
    // Seconds between two shots at the least.
    static constexpr double INTERVAL = 1.0;
    Projectile* Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                     double p_sinceLastShot) override;
};
