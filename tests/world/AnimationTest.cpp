/*
 * Checks frame animations and the ship-hull animation built from them. Animation has fixed frame
 * slots set by Setup(count, frame time, loop flag), moves at most one frame per Update, and either
 * ends on its last frame or loops. MakeExplosion builds an eight-frame friendly one from a
 * numbered bitmap series. HullAnimation loads a still pair plus left and right turn sets for each
 * grade, and counts grades only while all four files of a grade exist. Its Draw smooths the turn
 * before picking a grade and sets frame times from the speed; WriteHull writes the bitmaps these
 * loads look for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "WorldFixture.h"
#include "engine/draw/Image.h"
#include "world/ships/HullAnimation.h"
#include "world/space/animation.h"

namespace
{
class AnimationTest : public WorldFixture
{
protected:
    // A hull with p_grades complete turn grades: 30 x 40 straight frames.
    void WriteHull(const std::string& p_base, int p_grades)
    {
        WriteBitmap(p_base + "_short_still0000.bmp", 30, 40);
        WriteBitmap(p_base + "_long_still0000.bmp", 30, 40);
        for (int k = 0; k < p_grades; ++k)
        {
            char number[16];
            // Grade numbers are zero-padded to four digits, so 3 becomes 0003.
            std::snprintf(number, sizeof(number), "%04d", k);
            for (const char* side : {"_short_left", "_long_left", "_short_right", "_long_right"})
                WriteBitmap(p_base + side + number + ".bmp", 30, 40);
        }
    }
};

TEST_F(AnimationTest, FramesAdvanceOneAtATimeAndTheLastEndsIt)
{
    Animation animation;
    animation.Setup(8, 0.1f, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(animation.AddFrame("missing.bmp")); // a failed load still takes the slot
    // A ninth frame is refused, because Setup's count is the limit.
    EXPECT_FALSE(animation.AddFrame("ninth.bmp"));
    EXPECT_EQ(animation.GetNumImages(), 8);

    // Steps of 0.05 s: a frame every second update, dead at the sixteenth
    // with frame 7 still shown.
    for (int update = 1; update <= 16; ++update)
    {
        EXPECT_FALSE(animation.IsDead()) << update;
        animation.Update(0.05f);
        if (update < 16)
        {
            // Two 0.05 s steps make one 0.1 s frame, so update 5 shows frame 5 / 2 = 2.
            EXPECT_EQ(animation.GetCurrentImage(), update / 2) << update;
        }
    }
    // On the sixteenth update it dies instead of wrapping, and frame 7 stays current.
    EXPECT_TRUE(animation.IsDead());
    EXPECT_EQ(animation.GetCurrentImage(), 7);
    EXPECT_TRUE(animation.IsLastFrame());
}

TEST_F(AnimationTest, LongFramesAdvanceOnlyOneFrame)
{
    Animation animation;
    animation.Setup(8, 0.1f, 0);
    for (int i = 0; i < 8; ++i)
        animation.AddFrame("missing.bmp");
    // A 1 s step, ten frame times long, still moves only from frame 0 to frame 1.
    animation.Update(1.0f);
    EXPECT_EQ(animation.GetCurrentImage(), 1);
}

TEST_F(AnimationTest, LoopingNeverEndsAndCannotBeKilled)
{
    Animation animation;
    animation.Setup(3, 0.1f, 1);
    for (int i = 0; i < 3; ++i)
        animation.AddFrame("missing.bmp");
    // SetDead(true) has no effect on a looping animation.
    animation.SetDead(true);
    for (int i = 0; i < 3; ++i)
        animation.Update(0.1f);
    // Three 0.1 s updates over three frames wrap back to frame 0.
    EXPECT_EQ(animation.GetCurrentImage(), 0);
    EXPECT_FALSE(animation.IsDead());
}

TEST_F(AnimationTest, WithoutFramesItHasNoSizeAndDrawsNothing)
{
    Animation animation;
    EXPECT_EQ(animation.GetWidth(), 0u);
    EXPECT_EQ(animation.GetHeight(), 0u);
    EXPECT_FALSE(animation.Draw());
    // There are no slots before Setup, so AddFrame fails.
    EXPECT_FALSE(animation.AddFrame("a.bmp")); // no slots set up
    animation.Setup(2, 1.0f, 1);
    EXPECT_EQ(animation.GetWidth(), 0u);
    // -1 means the slots are set up but no frame has been added yet.
    EXPECT_EQ(animation.GetCurrentImage(), -1);
    WriteBitmap("art/frame.bmp", 12, 9);
    // Written with a slash and loaded with a backslash; the size then comes from this frame, 12 x
    // 9.
    animation.AddFrame("art\\frame.bmp");
    EXPECT_EQ(animation.GetWidth(), 12u);
    EXPECT_EQ(animation.GetHeight(), 9u);
    EXPECT_TRUE(animation.Draw());
}

TEST_F(AnimationTest, ExplosionRunsEightTenthsOnTheFriendlySide)
{
    std::unique_ptr<Animation> explosion = Animation::MakeExplosion(120.5f, 80.25f, 45.0);
    EXPECT_EQ(explosion->GetNumImages(), 8);
    EXPECT_FLOAT_EQ(explosion->GetFrameTime(), 0.1f);
    EXPECT_EQ(explosion->GetFaction(), Entity::FRIENDLY);
    EXPECT_DOUBLE_EQ(explosion->GetX(), 120.5);
    EXPECT_DOUBLE_EQ(explosion->GetY(), 80.25);
    EXPECT_DOUBLE_EQ(explosion->GetHeading(), 45.0);

    // At 60 frames a second it dies at the first update at or after 0.8 s.
    int updates = 0;
    while (!explosion->IsDead() && updates < 100)
    {
        explosion->Update(1.0f / 60.0f);
        ++updates;
    }
    // Eight 0.1 s frames at 1/60 s steps add up to 0.8 s after 48 updates; float rounding may need
    // a 49th.
    EXPECT_GE(updates, 48);
    EXPECT_LE(updates, 49);
}

TEST_F(AnimationTest, ExplosionFramesAreTheNumberedSeries)
{
    // The test expects MakeExplosion's images at the head of g_imageList, newest first, so walking
    // down to the old head meets frame 7 down to frame 0.
    const Image::ListEntry* before = g_imageList;
    std::unique_ptr<Animation> explosion = Animation::MakeExplosion(0, 0, 0);
    int frame = 7;
    for (const Image::ListEntry* entry = g_imageList; entry != before; entry = entry->m_pNext, --frame)
    {
        char expected[48];
        std::snprintf(expected, sizeof(expected), "art\\explosion\\exp%02d.bmp", frame);
        EXPECT_STREQ(entry->m_pImage->GetFileName(), expected);
    }
    // -1 shows that exactly eight new entries were walked.
    EXPECT_EQ(frame, -1);
}

TEST_F(AnimationTest, HullGradesCountWhileAllFourFramesExist)
{
    WriteHull("art/hull", 4);
    // Grade 4 lacks only its long right frame.
    WriteBitmap("art/hull_short_left0004.bmp", 30, 40);
    WriteBitmap("art/hull_long_left0004.bmp", 30, 40);
    WriteBitmap("art/hull_short_right0004.bmp", 30, 40);
    HullAnimation hull;
    hull.Load("art\\hull");
    EXPECT_EQ(hull.GetGradeCount(), 4);
    // Only the two still frames count as images; turn frames live in the per-grade animations.
    EXPECT_EQ(hull.GetNumImages(), 2);
    EXPECT_EQ(hull.GetWidth(), 30u);
    EXPECT_EQ(hull.GetHeight(), 40u);
    ASSERT_NE(hull.GetRight(3), nullptr);
    EXPECT_EQ(hull.GetRight(4), nullptr);
    // Grades out of range, above or below, give nullptr.
    EXPECT_EQ(hull.GetLeft(-1), nullptr);

    // A base without a still frame is a single still bitmap.
    WriteBitmap("art/rock.bmp", 16, 16);
    // A base with no still frame loads as one image with no grades.
    hull.Load("art\\rock.bmp");
    EXPECT_EQ(hull.GetGradeCount(), 0);
    EXPECT_EQ(hull.GetNumImages(), 1);
    EXPECT_EQ(hull.GetWidth(), 16u);
}

TEST_F(AnimationTest, HullFramesAreNamedByTheirGrade)
{
    // Twelve grades: numbers of two digits are written as four too.
    WriteHull("art/hull", 12);
    HullAnimation hull;
    hull.Load("art\\hull");
    ASSERT_EQ(hull.GetGradeCount(), 12);
    // Two still frames plus four for each grade give 2 + 12 x 4 = 50 names; both lists are sorted,
    // so load order does not matter.
    std::vector<std::string> expected = {"art\\hull_short_still0000.bmp", "art\\hull_long_still0000.bmp"};
    for (int k = 0; k < 12; ++k)
    {
        char number[16];
        std::snprintf(number, sizeof(number), "%04d", k);
        for (const char* side : {"_short_left", "_long_left", "_short_right", "_long_right"})
            expected.push_back(std::string("art\\hull") + side + number + ".bmp");
    }
    std::vector<std::string> named;
    for (const Image::ListEntry* entry = g_imageList; entry; entry = entry->m_pNext)
    {
        const char* name = entry->m_pImage->GetFileName();
        // Filtered to this hull's prefix, so other images on the global list are ignored.
        if (name != nullptr && std::string_view(name).starts_with("art\\hull"))
            named.push_back(name);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, expected);
    EXPECT_EQ(hull.GetRight(11)->GetWidth(), 30u);
}

TEST_F(AnimationTest, TurnPicksTheGradeAfterSmoothing)
{
    WriteHull("art/hull", 4);
    HullAnimation hull;
    hull.Load("art\\hull");
    ASSERT_EQ(hull.GetGradeCount(), 4);

    // A jump from 0 to 1 arrives over several frames; small steps at once.
    const double expected[] = {0.2857, 0.4898, 0.6356};
    for (double value : expected)
    {
        hull.Draw(0, 0, 0, 1.0, 0);
        EXPECT_NEAR(hull.GetPreviousTurn(), value, 1e-3);
    }
    HullAnimation settled;
    settled.Load("art\\hull");
    // A small step of 0.1 is taken in full, with no smoothing.
    settled.Draw(0, 0, 0, 0.1, 0);
    EXPECT_DOUBLE_EQ(settled.GetPreviousTurn(), 0.1);

    // Once settled, the grade follows the turn and the flicker the speed:
    // the chosen animation takes the frame time.
    struct Case
    {
        double turn;
        bool right;
        int grade;
    };
    for (const Case& c :
         {Case{0.3, true, 1}, Case{-0.3, false, 1}, Case{1.0, true, 3}, Case{7.0, true, 3}, Case{0.01, true, 0}})
    {
        HullAnimation probe;
        probe.Load("art\\hull");
        // Sixty draws let the smoothed turn settle on the target before the grade is read.
        for (int i = 0; i < 60; ++i)
            probe.Draw(0, 0, 0, c.turn, 576.0);
        Animation* chosen = c.right ? probe.GetRight(c.grade) : probe.GetLeft(c.grade);
        ASSERT_NE(chosen, nullptr);
        EXPECT_NEAR(chosen->GetFrameTime(), 0.1f, 1e-6) << c.turn;
        EXPECT_NEAR(probe.GetFrameTime(), 57.6f, 1e-3) << c.turn; // the straight frames untouched
    }
}

TEST_F(AnimationTest, TurnThatIsNotANumberCountsAsStraight)
{
    WriteHull("art/hull", 2);
    HullAnimation hull;
    hull.Load("art\\hull");
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()})
    {
        // NaN and both infinities count as a turn of 0, so the stored turn stays finite and Draw
        // still succeeds.
        EXPECT_TRUE(hull.Draw(0, 0, 0, bad, 100.0));
        EXPECT_TRUE(std::isfinite(hull.GetPreviousTurn()));
        EXPECT_DOUBLE_EQ(hull.GetPreviousTurn(), 0.0);
    }
    // The straight frames flicker at 57.6 / speed.
    EXPECT_NEAR(hull.GetFrameTime(), 0.576f, 1e-5);
}

TEST_F(AnimationTest, HullUpdatesEveryTurnSet)
{
    WriteHull("art/hull", 1);
    HullAnimation hull;
    hull.Load("art\\hull");
    // Only the right grade-0 set and the straight frames get 0.1 s frames, so one 0.1 s Update
    // moves exactly those two.
    hull.GetRight(0)->SetFrameTime(0.1f);
    hull.SetFrameTime(0.1f);
    hull.Update(0.1f);
    EXPECT_EQ(hull.GetCurrentImage(), 1);
    EXPECT_EQ(hull.GetRight(0)->GetCurrentImage(), 1);
    EXPECT_EQ(hull.GetLeft(0)->GetCurrentImage(), 0); // still 57.6 s a frame
}
} // namespace
