#pragma once
#include "world/weapons/Weapon.h"

// The bomb bay: drops bombs that burst where they lie, spending missiles.
class BombWeapon : public Weapon
{
public:
    static constexpr int INDEX = 3;

    BombWeapon();

    // Takes the kind's fixed values; the file is not read.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
    // Seconds between two shots at the least.
    static constexpr double INTERVAL = 0.55;
    Projectile* Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                     double p_sinceLastShot) override;
};
