#pragma once
#include "world/Weapon.h"

// The BFG: one slow, overwhelming shot every five seconds, spending energy.
class BFGWeapon : public Weapon
{
public:
    static constexpr int INDEX = 5;

    BFGWeapon();

    // Takes the kind's fixed values; the file is not read.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
};
