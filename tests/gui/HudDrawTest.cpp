#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/BmpWriter.h"
#include "engine/draw/PhysicalDesc.h"
#include "support/DrawingMode.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "world/space/Camera.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/hud/Radar.h"
#include "world/hud/StatusBars.h"

namespace
{
// The radar's points and the status panel's bars drawn without their
// pictures on a black screen, read back as pixels. The tests only draw, so
// they share one application.
class HudDrawTest : public ScratchFolder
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
    }

    void TearDown() override
    {
        s_draw = nullptr;
        g_mission.ClearNames();
        ScratchFolder::TearDown();
    }

    GuiHarness::Pixel At(int p_x, int p_y) { return m_harness.ReadPixel(p_x, p_y); }

    GuiHarness& m_harness = GuiHarness::Shared();
    // What the mode draws; it outlives a test's fixture.
    inline static std::function<void()> s_draw;
};

TEST_F(HudDrawTest, BarsMeasureTheirFractions)
{
    StatusBars bars(nullptr);
    StatusBars::Readings readings;
    readings.m_armour = 50;
    readings.m_hullArmour = 100;
    readings.m_shield = 30;
    readings.m_maxShield = 0;
    s_draw = [&] { bars.DrawBars(100, 100, readings); };
    ASSERT_TRUE(m_harness.RunPasses(1));
    // Armour: red from x 159, 49 long, around y 111.
    EXPECT_GT(At(165, 111).r, 200);
    EXPECT_GT(At(205, 111).r, 200);
    EXPECT_LT(At(215, 111).r, 50);
    // A shield without a maximum, and ammunition with no full amount, draw nothing.
    EXPECT_LT(At(165, 126).b, 50);
    EXPECT_LT(At(170, 148).g, 50);
    EXPECT_LT(At(170, 173).g, 50);
}

TEST_F(HudDrawTest, BlipsTurnWithThePlayerAndSitOnTheRim)
{
    ASSERT_TRUE(BmpWriter::Write24(PathOf("tile000.bmp"), RgbImage(128, 128, Rgb{0, 0, 0})));
    std::vector<uint16_t> tiles(1600, 0);
    Entity player;
    Camera camera;
    Level level;
    ASSERT_TRUE(level.BuildWorld(PathOf("tile000.bmp").c_str(), 40, tiles.data(), &camera, &player, 1024, 768));
    // The world adds its player as a ship; a placed object 400 units ahead
    // (north) of it and another 3535 units to its south-east, past the reach.
    auto* ahead = new Entity;
    ahead->InitPhysics();
    ahead->SetPosition(static_cast<float>(player.GetX()), static_cast<float>(player.GetY() - 400));
    level.AddObject(ahead, Level::STATICS);
    auto* far = new Entity;
    far->InitPhysics();
    far->SetPosition(static_cast<float>(player.GetX() + 2500), static_cast<float>(player.GetY() + 2500));
    level.AddObject(far, Level::STATICS);
    level.Update(0.0f);
    Radar radar;
    for (double heading : {0.0, 90.0})
    {
        SCOPED_TRACE(heading);
        player.GetPhysicalDesc()->SetHeading(heading);
        s_draw = [&] { radar.DrawAt(200, 200, level.GetSectorGrid(), &player); };
        ASSERT_TRUE(m_harness.RunPasses(1));
        // The player: red at the face's centre (280, 282).
        EXPECT_GT(At(280, 282).r, 200);
        EXPECT_LT(At(280, 282).g, 50);
        if (heading == 0.0)
        {
            // Nose up: ahead is 10 above, the far one yellow on the rim,
            // down and to the right.
            EXPECT_GT(At(280, 272).g, 200);
            EXPECT_GT(At(333, 335).r, 200);
            EXPECT_GT(At(333, 335).g, 200);
            EXPECT_LT(At(333, 335).b, 50);
        }
        else
        {
            // Turned east: what is north shows to the left, the south-east
            // up and to the right.
            EXPECT_GT(At(270, 282).g, 200);
            EXPECT_GT(At(333, 229).r, 200);
            EXPECT_GT(At(333, 229).g, 200);
            EXPECT_LT(At(333, 229).b, 50);
        }
    }
}
}
