#include <gtest/gtest.h>

#include <cmath>

#include "world/hud/Radar.h"
#include "world/hud/StatusBars.h"

namespace
{
TEST(Radar, BlipsTurnWithTheShipAndSitOnTheRimBeyondReach)
{
    const int32_t scale = Radar::Scale(5);
    EXPECT_EQ(scale, 40);
    const struct
    {
        double heading;
        double objectX;
        double objectY;
        double x;
        double y;
        bool onRim;
    } cases[] = {
        // Nose up (heading 0 points up the screen): an object ahead is above.
        {0.0, 0.0, -400.0, 0.0, -10.0, false},
        {0.0, 400.0, 0.0, 10.0, 0.0, false},
        // Turned right: what was ahead now shows to the left.
        {90.0, 0.0, -400.0, -10.0, 0.0, false},
        {0.0, 0.0, 0.0, 0.0, 0.0, false},
        // Exactly at reach stays inside; beyond, on the rim at 75.
        {0.0, 0.0, -3000.0, 0.0, -75.0, false},
        {0.0, 0.0, -6000.0, 0.0, -75.0, true},
        {0.0, 8000.0, 6000.0, 60.0, 45.0, true},
    };
    for (const auto& c : cases)
    {
        const Radar::Blip blip = Radar::Place(0.0, 0.0, c.heading, c.objectX, c.objectY, scale);
        // The radar's pi is 22/7, so turned blips are a hair off true.
        EXPECT_NEAR(blip.m_x, c.x, 0.1) << c.heading << " " << c.objectX << " " << c.objectY;
        EXPECT_NEAR(blip.m_y, c.y, 0.1) << c.heading << " " << c.objectX << " " << c.objectY;
        EXPECT_EQ(blip.m_onRim, c.onRim);
    }
}

TEST(StatusBars, AFractionWithNothingToMeasureAgainstIsZero)
{
    EXPECT_DOUBLE_EQ(StatusBars::Fraction(50.0, 100.0), 0.5);
    EXPECT_DOUBLE_EQ(StatusBars::Fraction(150.0, 100.0), 1.5);
    EXPECT_DOUBLE_EQ(StatusBars::Fraction(50.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(StatusBars::Fraction(0.0, 0.0), 0.0);
}
}
