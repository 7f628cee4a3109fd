/*
 * A three-beam laser shot, drawn with one colour triple per beam.
 */
#include "world/weapons/MultiLaserBeam.h"

namespace
{
constexpr uint8_t COLOURS[3][3] = {{0, 255, 255}, {255, 255, 0}, {0, 0, 255}};
}

MultiLaserBeam::MultiLaserBeam() : LaserBeam(3)
{
}

bool MultiLaserBeam::Draw()
{
    DrawLines(COLOURS, false);
    return true;
}
