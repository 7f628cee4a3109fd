#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "formats/GameRandom.h"
#include "world/space/StarField.h"

namespace
{
class StarFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameRandom::Seed(7);
        StarField::ResetHeading();
    }
    void TearDown() override { StarField::ResetHeading(); }
};

TEST_F(StarFieldTest, CountStaysWithinTheCapacity)
{
    StarField field(0); // below 1: the default capacity
    ASSERT_EQ(field.GetCapacity(), 5000);
    struct Case
    {
        int asked;
        int kept;
    };
    for (const Case& c :
         {Case{0, 5000}, Case{5000, 5000}, Case{9000, 5000}, Case{-3, 5000}, Case{2000, 2000}, Case{1, 1}})
    {
        field.SetCount(c.asked);
        EXPECT_EQ(field.GetCount(), c.kept) << c.asked;
    }
}

TEST_F(StarFieldTest, StarsComeFromTheGamesSharedSequence)
{
    // Replaying the sequence from the same seed gives each star's five draws
    // in order, then the colours; the field leaves the sequence just after.
    constexpr int CAPACITY = 3;
    GameRandom::Seed(1234);
    StarField field(CAPACITY);
    field.Init(1024, 768, CAPACITY, 0, 512, 610);
    const int following = GameRandom::Next();

    GameRandom::Seed(1234);
    const int radius = 796;
    for (int i = 0; i < CAPACITY; ++i)
    {
        const int z = GameRandom::Next() % 230 + 25;
        int x = (GameRandom::Next() % (2 * radius) - radius) * z;
        x += GameRandom::Next() % z;
        int y = (GameRandom::Next() % (2 * radius) - radius) * z;
        y += GameRandom::Next() % z;
        EXPECT_EQ(field.GetStar(i).m_z, static_cast<float>(z)) << i;
        EXPECT_EQ(field.GetStar(i).m_x, static_cast<float>(x)) << i;
        EXPECT_EQ(field.GetStar(i).m_y, static_cast<float>(y)) << i;
    }
    for (int i = 0; i < CAPACITY; ++i) // one colour draw per star
        GameRandom::Next();
    EXPECT_EQ(GameRandom::Next(), following);
}

TEST_F(StarFieldTest, ViewSetsCentreAndRadius)
{
    StarField field(100);
    field.Init(1024, 768, 50, 0, 0, 0);
    EXPECT_EQ(field.GetCentreX(), 512);
    EXPECT_EQ(field.GetCentreY(), 384);
    EXPECT_EQ(field.GetRadius(), 640);
    field.SetView(1024, 768, 512, 610);
    EXPECT_EQ(field.GetRadius(), 796);

    // A view with no size keeps a radius of at least 1, and stars can be made.
    StarField empty(10);
    empty.Init(0, 0, 10, 0, 0, 0);
    EXPECT_EQ(empty.GetRadius(), 1);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_LE(std::abs(empty.GetStar(i).m_headX), 1);
        EXPECT_GE(empty.GetStar(i).m_z, 25);
        EXPECT_LE(empty.GetStar(i).m_z, 254);
    }
}

TEST_F(StarFieldTest, FarStarsAreDimmedToTheFloor)
{
    StarField field(400);
    field.Init(1024, 768, 400, 0, 512, 610);
    for (int i = 0; i < 400; ++i)
    {
        const StarField::Star& star = field.GetStar(i);
        const uint32_t red = star.m_colour >> 16, green = (star.m_colour >> 8) & 255, blue = star.m_colour & 255;
        // No channel is below 64; the farthest stars are about (64, 64, 64).
        EXPECT_GE(red, 64u);
        EXPECT_GE(green, 64u);
        EXPECT_GE(blue, 64u);
        if (star.m_z >= 250)
        {
            EXPECT_LE(red, 71u);
            EXPECT_LE(green, 71u);
            EXPECT_LE(blue, 71u);
        }
    }
}

TEST_F(StarFieldTest, MotionShiftsNearStarsMoreAndRestLeavesNoStreaks)
{
    StarField field(2);
    field.Init(1024, 768, 2, 0, 512, 610);
    StarField::Star& nearStar = field.GetStar(0);
    StarField::Star& farStar = field.GetStar(1);
    nearStar = {0, 0, 25, 0, 0, 0, 0, 0};
    farStar = {0, 0, 250, 0, 0, 0, 0, 0};

    // The first update of the run turns by a quarter turn less the heading;
    // from then on, at rest and not turning, every streak has length 0.
    field.Update(0, 0, 0.0);
    field.Update(0, 0, 0.0);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(field.GetStar(i).m_headX, field.GetStar(i).m_tailX);
        EXPECT_EQ(field.GetStar(i).m_headY, field.GetStar(i).m_tailY);
    }

    // Moving: 0.425 x speed / depth a frame, whatever the frame time.
    field.Update(0, 1000, 0.0);
    EXPECT_EQ(nearStar.m_headY - nearStar.m_tailY, 17);
    EXPECT_EQ(farStar.m_headY - farStar.m_tailY, 1);
}

TEST_F(StarFieldTest, StarsLeavingTheSquareComeBackOnTheOtherSide)
{
    StarField field(1);
    field.Init(1024, 768, 1, 0, 512, 610);
    field.Update(0, 0, 0.0); // the first update's turn
    const int radius = field.GetRadius();
    StarField::Star& star = field.GetStar(0);
    star = {static_cast<float>((radius + 1) * 100), 500.0f, 100, radius + 1, 5, radius + 1, 5, 0};
    field.Update(0, 0, 0.0);
    EXPECT_EQ(star.m_headX, -(radius + 1));
    EXPECT_EQ(star.m_headY, -5);
}
} // namespace
