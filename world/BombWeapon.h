#pragma once
#include "world/Weapon.h"

// The bomb bay: drops bombs that burst where they lie, spending missiles.
class BombWeapon : public Weapon
{
public:
    static constexpr int INDEX = 3;

    BombWeapon();

    // Takes the kind's fixed values; the file is not read.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
};
