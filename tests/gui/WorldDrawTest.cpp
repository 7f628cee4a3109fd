#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/BmpWriter.h"
#include "engine/draw/PhysicalDesc.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/DrawingMode.h"
#include "world/space/Camera.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/space/QuadNode.h"

namespace
{
// A 20 x 20 level seen through the camera following the player's ship: the
// tiles come from the leaves' display lists, turned and moved by the camera.
// The tests only draw, so they share one application.
class WorldDrawTest : public ScratchFolder
{
public:
    static void TearDownTestSuite() { GuiHarness::StopShared(); }

protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        s_draw = nullptr;
        m_harness.SetModeFactory([](int) { return new DrawingMode(&s_draw); });
        ASSERT_TRUE(m_harness.StartOrReset());
        ASSERT_TRUE(BmpWriter::Write24(PathOf("tile000.bmp"), RgbImage(128, 128, Rgb{255, 0, 0})));
        ASSERT_TRUE(BmpWriter::Write24(PathOf("tile001.bmp"), RgbImage(128, 128, Rgb{0, 0, 255})));
    }

    void TearDown() override
    {
        s_draw = nullptr;
        ScratchFolder::TearDown();
    }

    // Every frame shows the level through the camera that follows p_player.
    static void DrawFollowing(Camera& p_camera, Entity& p_player, Level& p_level)
    {
        s_draw = [&p_camera, &p_player, &p_level] {
            p_camera.Follow(&p_player);
            p_camera.SetHeading(p_player.GetHeading());
            p_camera.Apply();
            p_level.Draw();
        };
    }

    int Red(int p_x, int p_y) { return m_harness.ReadPixel(p_x, p_y).r; }
    int Blue(int p_x, int p_y) { return m_harness.ReadPixel(p_x, p_y).b; }

    GuiHarness& m_harness = GuiHarness::Shared();
    // What the mode draws; it outlives a test's fixture.
    inline static std::function<void()> s_draw;
};

TEST_F(WorldDrawTest, TheShipsTileIsDrawnBelowTheScreenCentre)
{
    // Every tile blue but the one under the player's start (2020, 2020):
    // column 15, row 15, the first value of the last leaf of the last quarter.
    std::vector<uint16_t> tiles(400, 1);
    tiles[300 + 75] = 0;
    Entity player;
    Camera camera;
    {
        Level level;
        ASSERT_TRUE(level.BuildWorld(PathOf("tile000.bmp").c_str(), 20, tiles.data(), &camera, &player, 1024, 768));
        for (double heading : {0.0, 90.0})
        {
            player.GetPhysicalDesc()->SetHeading(heading);
            player.GetPhysicalDesc()->Update(0.0f);
            DrawFollowing(camera, player, level);
            ASSERT_TRUE(m_harness.RunPasses(1));
            // The ship stands at (512, 594); its tile reaches 92 units to its
            // right and 100 above it, whichever way the ship points.
            EXPECT_GT(Red(512, 594), 200) << heading;
            EXPECT_LT(Blue(512, 594), 50) << heading;
            EXPECT_GT(Blue(512, 594 - 160), 200) << heading;
            EXPECT_GT(Blue(512 + 160, 594), 200) << heading;
        }
        s_draw = nullptr;
        ASSERT_TRUE(m_harness.RunPasses(1));
    }
    EXPECT_EQ(player.GetNext(), nullptr);
}
TEST_F(WorldDrawTest, EntitiesAreDrawnAtWholeUnitsTowardZero)
{
    ASSERT_TRUE(BmpWriter::Write24(PathOf("red.bmp"), RgbImage(4, 4, Rgb{255, 0, 0})));
    Entity entity;
    entity.LoadImage(PathOf("red.bmp").c_str());
    entity.InitPhysics();
    entity.SetPosition(12.9f, 20.7f);
    s_draw = [&] { entity.Draw(); };
    ASSERT_TRUE(m_harness.RunPasses(1));
    // Drawn from (12, 20): pixels 12 to 15, not 13 to 16.
    EXPECT_GT(Red(12, 21), 200);
    EXPECT_GT(Red(15, 23), 200);
    EXPECT_LT(Red(16, 21), 50);
    EXPECT_LT(Red(12, 24), 50);
}

// Tiles lie where their leaf is, also past 65535 pixels: a side-160 level of
// 512-pixel tiles is 81920 pixels wide.
TEST_F(WorldDrawTest, TilesFarRightOnAWideLevelAreDrawnInPlace)
{
    ASSERT_TRUE(BmpWriter::Write24(PathOf("wide000.bmp"), RgbImage(512, 512, Rgb{255, 0, 0})));
    std::vector<uint16_t> tiles(160 * 160, 0);
    Entity player;
    Camera camera;
    {
        Level level;
        ASSERT_TRUE(level.BuildWorld(PathOf("wide000.bmp").c_str(), 160, tiles.data(), &camera, &player, 1024, 768));
        ASSERT_EQ(level.GetRoot()->GetRight(), 81920);
        player.GetPhysicalDesc()->SetPosition(81000.0, 1400.0);
        DrawFollowing(camera, player, level);
        // The first pass after building a world this size may come late and
        // not be drawn; the second always is.
        ASSERT_TRUE(m_harness.RunPasses(2));
        EXPECT_GT(Red(512, 594), 200);
        EXPECT_GT(Red(200, 594), 200);
        s_draw = nullptr;
        ASSERT_TRUE(m_harness.RunPasses(1));
    }
}
} // namespace
