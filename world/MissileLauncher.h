#pragma once
#include "world/Weapon.h"

// The missile launcher: fires missiles in quick succession.
class MissileLauncher : public Weapon
{
public:
    static constexpr int INDEX = 4;

    MissileLauncher();

    // Takes the kind's fixed values; the file is not read.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
};
