#pragma once
#include "world/Weapon.h"

// The laser: a beam that spends energy, at most one shot each half second.
class Laser : public Weapon
{
public:
    static constexpr int INDEX = 1;

    Laser();

    // Takes the kind's fixed values; the file is not read.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
};
