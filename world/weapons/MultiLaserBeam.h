#pragma once
#include "world/weapons/LaserBeam.h"

// The multi-laser's shot: a fan of three beams (cyan ahead, yellow about 30
// degrees clockwise, blue about 30 degrees anticlockwise) that all start at
// the same mount point and keep the laser beam's every other rule.
class MultiLaserBeam : public LaserBeam
{
public:
    // The side beams' turn, in the vector turn's sense.
    static constexpr double SIDE_TURN = 330.0;

    // Construction: type 4, three beams.
    MultiLaserBeam();

    bool Draw() override;
};
