#pragma once
#include "world/Laser.h"

// The multi-laser: a fan of laser beams, at most one volley a second.
class MultiLaser : public Laser
{
public:
    static constexpr int INDEX = 2;

    MultiLaser();

    // Takes the kind's fixed values; the file is not read.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
};
