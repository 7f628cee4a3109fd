#pragma once
#include "world/weapons/Weapon.h"

// The missile launcher: fires missiles in quick succession.
class MissileLauncher : public Weapon
{
public:
    static constexpr int INDEX = 4;

    MissileLauncher();

    // Takes the kind's fixed values; the file is not read.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
    // Seconds between two shots at the least.
    static constexpr double INTERVAL = 0.15;
    Projectile* Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                     double p_sinceLastShot) override;
};
