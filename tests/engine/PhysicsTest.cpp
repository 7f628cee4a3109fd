#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/draw/PhysicalDesc.h"

namespace
{
constexpr double TOLERANCE = 1e-9;

using Triangle = PhysicalDesc::Triangle;

// One frame from a given state and what it must leave behind. The expected
// values are worked out by hand from the motion rules (pi = 22/7 throughout).
struct UpdateCase
{
    const char* name;
    double x, y, speed, acceleration, heading, turnRate, sideFactor;
    float dt;
    double expectX, expectY, expectSpeed, expectHeading;
};

const UpdateCase UPDATE_CASES[] = {
    // The acceleration counts twice: 10 per second over half a second gives 10.
    {"acceleration applied twice", 0, 0, 0, 10, 0, 0, 0, 0.5f, 0, -5, 10, 0},
    // 90 degrees with pi = 22/7 is not quite a right angle, so the straight
    // move drifts a little down the screen.
    {"straight at heading 90", 0, 0, 100, 0, 90, 0, 0, 1.0f, 99.999980013336824, 0.063224459155324195, 100, 90},
    {"strafing adds the side velocity", 0, 0, 100, 0, 0, 0, 0.5, 0.25f, 12.5, -25, 100, 0},
    {"heading passes 360", 0, 0, 0, 0, 350, 20, 0, 1.0f, 0, 0, 0, 10},
    {"heading passes 0", 0, 0, 0, 0, 10, -20, 0, 1.0f, 0, 0, 0, 350},
    {"heading set far below 0", 0, 0, 0, 0, -450, 0, 0, 1.0f, 0, 0, 0, 270},
    {"heading 360 exactly wraps", 0, 0, 0, 0, 360, 0, 0, 1.0f, 0, 0, 0, 0},
    // A turning object follows the arc formula, velocity taken at the new heading.
    {"arc turning right", 0, 0, 100, 0, 0, 90, 0, 1.0f, 63.676597383098837, -63.636350917577978, 100, 90},
    {"arc turning left", 0, 0, 100, 0, 0, -90, 0, 1.0f, -63.51545896002024, -63.797183993436448, 100, 270},
    {"fractional heading moves exactly", 100, 50, 200, 0, 45.4, 0, 0, 0.5f, 171.22499490575558, -20.192592918876358,
     200, 45.4},
};

class UpdateTest : public ::testing::TestWithParam<UpdateCase>
{
};

TEST_P(UpdateTest, AdvancesOneFrame)
{
    const UpdateCase& c = GetParam();
    PhysicalDesc desc;
    desc.SetPosition(c.x, c.y);
    desc.SetSpeed(c.speed);
    desc.SetAcceleration(c.acceleration);
    desc.SetHeading(c.heading);
    desc.SetTurnRate(c.turnRate);
    desc.SetSideFactor(c.sideFactor);

    desc.Update(c.dt);

    EXPECT_NEAR(desc.GetX(), c.expectX, TOLERANCE);
    EXPECT_NEAR(desc.GetY(), c.expectY, TOLERANCE);
    EXPECT_NEAR(desc.GetSpeed(), c.expectSpeed, TOLERANCE);
    EXPECT_NEAR(desc.GetHeading(), c.expectHeading, TOLERANCE);
    EXPECT_GE(desc.GetHeading(), 0.0);
    EXPECT_LT(desc.GetHeading(), 360.0);
}

INSTANTIATE_TEST_SUITE_P(PhysicalDesc, UpdateTest, ::testing::ValuesIn(UPDATE_CASES),
                         [](const ::testing::TestParamInfo<UpdateCase>& p_info) {
                             std::string name = p_info.param.name;
                             for (char& c : name)
                             {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                 {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

void ExpectTriangle(const Triangle& p_actual, const Triangle& p_expected)
{
    for (int v = 0; v < 3; ++v)
    {
        EXPECT_NEAR(p_actual.m_vertex[v].m_x, p_expected.m_vertex[v].m_x, TOLERANCE) << "vertex " << v;
        EXPECT_NEAR(p_actual.m_vertex[v].m_y, p_expected.m_vertex[v].m_y, TOLERANCE) << "vertex " << v;
    }
}

TEST(PhysicalDescShape, StartsAsThreeByThreeSquareAtRest)
{
    PhysicalDesc desc;
    EXPECT_EQ(desc.GetX(), 0.0);
    EXPECT_EQ(desc.GetSpeed(), 0.0);
    EXPECT_EQ(desc.GetVelocity().m_x, 0.0);
    EXPECT_EQ(desc.GetVelocity().m_y, 0.0);
    ASSERT_EQ(desc.GetTriangleCount(), 2);
    ExpectTriangle(desc.GetWorldTriangles()[0], {{{0, 0}, {0, 3}, {3, 0}}});
    ExpectTriangle(desc.GetWorldTriangles()[1], {{{3, 3}, {0, 3}, {3, 0}}});
}

TEST(PhysicalDescShape, BoxWithoutHeightIsSquareAroundOffset)
{
    PhysicalDesc desc;
    desc.SetBox(40, 0, -20, -20);

    EXPECT_EQ(desc.GetBoxX0(), -20);
    EXPECT_EQ(desc.GetBoxY0(), -20);
    EXPECT_EQ(desc.GetBoxWidth(), 40u);
    EXPECT_EQ(desc.GetBoxHeight(), 0u);
    ASSERT_EQ(desc.GetTriangleCount(), 2);
    const Triangle first = {{{-20, -20}, {-20, 20}, {20, -20}}};
    const Triangle second = {{{20, 20}, {-20, 20}, {20, -20}}};
    // Model and world shapes are both set, before any update.
    ExpectTriangle(desc.GetModelTriangles()[0], first);
    ExpectTriangle(desc.GetModelTriangles()[1], second);
    ExpectTriangle(desc.GetWorldTriangles()[0], first);
    ExpectTriangle(desc.GetWorldTriangles()[1], second);
}

TEST(PhysicalDescShape, BoxWiderThanItsNegativeOffsetStaysInPlace)
{
    PhysicalDesc desc;
    desc.SetBox(10, 6, -50, -4);
    ExpectTriangle(desc.GetModelTriangles()[0], {{{-50, -4}, {-50, 2}, {-40, -4}}});
}

TEST(PhysicalDescShape, NewTrianglesArePlacedOnlyByTheNextUpdate)
{
    PhysicalDesc desc;
    desc.SetPosition(10, 5);
    const Triangle shape[3] = {
        {{{0, 0}, {2, 2}, {2, 0}}},
        {{{0, 0}, {0, 16}, {8, 0}}},
        {{{8, 16}, {8, 0}, {0, 16}}},
    };
    desc.SetTriangles(shape, 3);

    ASSERT_EQ(desc.GetTriangleCount(), 3);
    // Until then the world shape is unplaced: the collision tests skip it.
    EXPECT_FALSE(desc.IsPlaced());
    for (int t = 0; t < 3; ++t)
    {
        ExpectTriangle(desc.GetWorldTriangles()[t], {});
        ExpectTriangle(desc.GetModelTriangles()[t], shape[t]);
    }

    desc.Update(0.0f);
    EXPECT_TRUE(desc.IsPlaced());
    ExpectTriangle(desc.GetWorldTriangles()[0], {{{10, 5}, {12, 7}, {12, 5}}});
    ExpectTriangle(desc.GetWorldTriangles()[2], {{{18, 21}, {18, 5}, {10, 21}}});
}

// The shape turns by the heading rounded to a whole degree, through the
// tables; the velocity uses the exact heading.
struct TurnCase
{
    double heading;
    double cosine, sine; // table entries of the rounded heading
};

const TurnCase TURN_CASES[] = {
    {359.6, 1.0, 0.0},                                   // rounds to 360, which wraps to 0
    {90.0, -0.00063224459155324195, 0.9999998001333682}, // pi = 22/7: not exactly 0 and 1
    {45.4, 0.70688321362458695, 0.70733027808498106},    // rounds down to 45
    {44.5, 0.70688321362458695, 0.70733027808498106},    // rounds up to 45
};

TEST(PhysicalDescShape, WorldShapeTurnsByRoundedHeading)
{
    for (const TurnCase& c : TURN_CASES)
    {
        SCOPED_TRACE(c.heading);
        PhysicalDesc desc;
        const Triangle shape = {{{0, -10}, {4, 0}, {0, 0}}};
        desc.SetTriangles(&shape, 1);
        desc.SetPosition(100, 200);
        desc.SetHeading(c.heading);
        desc.Update(0.0f);

        const Triangle expected = {
            {{10 * c.sine + 100, -10 * c.cosine + 200}, {4 * c.cosine + 100, 4 * c.sine + 200}, {100, 200}}};
        ExpectTriangle(desc.GetWorldTriangles()[0], expected);
    }
}

TEST(PhysicalDescShape, CutShapeHitsNothingAndNeverGrows)
{
    PhysicalDesc desc;
    desc.SetTriangleCount(0);
    EXPECT_EQ(desc.GetTriangleCount(), 0);
    desc.SetTriangleCount(2);
    EXPECT_EQ(desc.GetTriangleCount(), 0);
    desc.Update(1.0f);
    EXPECT_EQ(desc.GetTriangleCount(), 0);
}

// Headings and turn rates come from data files; a damaged value must not
// send the shape's table lookup outside the tables.
TEST(PhysicalDescShape, DamagedHeadingOrTurnRateFallsBackToHeadingZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double heading;
        double turnRate;
    } cases[] = {{nan, 0.0}, {inf, 0.0}, {-inf, 0.0}, {10.0, nan}, {10.0, inf}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.heading << " " << c.turnRate);
        PhysicalDesc desc;
        desc.SetPosition(100, 200);
        desc.SetHeading(c.heading);
        desc.SetTurnRate(c.turnRate);
        desc.Update(0.5f);
        EXPECT_EQ(desc.GetHeading(), 0.0);
        if (!std::isfinite(c.turnRate))
        {
            continue; // the position itself is garbage then; it must only not crash
        }
        // Heading 0 leaves the default square unturned at the position.
        EXPECT_NEAR(desc.GetWorldTriangles()[0].m_vertex[1].m_x, 100.0, TOLERANCE);
        EXPECT_NEAR(desc.GetWorldTriangles()[0].m_vertex[1].m_y, 203.0, TOLERANCE);
    }
}
}
