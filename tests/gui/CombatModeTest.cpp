#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/draw/PhysicalDesc.h"
#include "support/GuiHarness.h"
#include "support/StubMode.h"
#include "world/space/AIBrain.h"
#include "world/space/Camera.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/space/MissionHost.h"
#include "world/ships/PartCatalog.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/space/Projectile.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"
#include "world/space/animation.h"

namespace
{
constexpr int MISSION = 2;

// The logos' stand-in: hands over to the fight at once.
class Opening : public StubMode
{
public:
    int Update(float) override { return MISSION; }
};

// A mode that plays a level with the player's ship: accelerate and turn with
// their actions, fire the first weapon while SHOOT_FORWARD is held; the world
// is updated and seen through the camera following the ship.
class FightMode : public StubMode, public MissionHost
{
public:
    bool Initialize() override
    {
        m_loaded = m_level.Load("Campaign/test.lvl", &m_camera, LevelShips(g_player.get()), g_mission.GetRegistry());
        return true;
    }

    Level* GetLevel() override { return &m_level; }

    int Update(float p_dt) override
    {
        m_level.Update(p_dt);
        return CODE_STAY;
    }

    bool Draw() override
    {
        m_camera.Follow(g_player.get());
        m_camera.SetHeading(g_player->GetHeading());
        m_camera.Apply();
        m_level.Draw();
        return true;
    }

    bool HandleInput(InputSystem* p_input) override
    {
        PlayerShip& player = *g_player;
        player.Thrust(p_input->IsActionDown(InputSystem::ACCELERATE) ? Ship::THRUST_FORWARD : 2);
        if (p_input->IsActionDown(InputSystem::ROTATE_LEFT))
            player.Turn(Ship::TURN_LEFT);
        else if (p_input->IsActionDown(InputSystem::ROTATE_RIGHT))
            player.Turn(Ship::TURN_RIGHT);
        else
            player.Turn(0);
        if (p_input->IsActionDown(InputSystem::SHOOT_FORWARD))
            m_level.AddObject(player.Fire(0, true), Level::PROJECTILES);
        return true;
    }

    Camera m_camera;
    Level m_level;
    bool m_loaded = false;
};

// The generated data folder is the working folder; nothing is written there.
class CombatModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldFolder = std::filesystem::current_path();
        std::filesystem::current_path(ZEP_DATA_DIR);
        g_partCatalog = std::make_unique<PartCatalog>();
        g_player = std::make_unique<PlayerShip>(&g_mission);
        g_player->SetPart(0, "Cargo Hull");
        g_player->SetPart(1, "Cargo Thrusters");
        g_player->SetPart(2, "Tin-foil Plating");
        g_player->SetPart(5, "Machine Gun");
        // As a loaded profile makes it.
        g_player->SetFaction(0);
        m_harness.SetModeFactory([this](int p_code) -> Mode* {
            if (p_code != MISSION)
                return new Opening;
            m_mode = new FightMode;
            m_mode->Initialize();
            return m_mode;
        });
        ASSERT_TRUE(m_harness.Start());
        ASSERT_TRUE(m_harness.RunPasses(2));
        ASSERT_NE(m_mode, nullptr);
    }

    void TearDown() override
    {
        m_harness.Stop();
        g_player.reset();
        g_partCatalog.reset();
        std::filesystem::current_path(m_oldFolder);
    }

    GuiHarness m_harness;
    FightMode* m_mode = nullptr;
    std::filesystem::path m_oldFolder;
};

int Brightest(GuiHarness& p_harness, double p_x, double p_y)
{
    int best = 0;
    for (int dy = -12; dy <= 12; dy += 4)
    {
        for (int dx = -12; dx <= 12; dx += 4)
        {
            const GuiHarness::Pixel pixel = p_harness.ReadPixel(static_cast<int>(p_x) + dx, static_cast<int>(p_y) + dy);
            best = std::max(best, pixel.r + pixel.g);
        }
    }
    return best;
}

TEST_F(CombatModeTest, ThePlayerFliesFiresAndDestroysAnEnemy)
{
    ASSERT_TRUE(m_mode->m_loaded);
    EXPECT_EQ(MissionHost::CurrentLevel(), &m_mode->m_level);
    PlayerShip& player = *g_player;
    EXPECT_NEAR(player.GetX(), 2020.0, 5.0);
    const double startX = player.GetX();

    // It flies: forward (heading 90 points along x) while the key is held.
    m_harness.KeyDown(SDL_SCANCODE_KP_8);
    ASSERT_TRUE(m_harness.RunPasses(30));
    m_harness.KeyUp(SDL_SCANCODE_KP_8);
    ASSERT_TRUE(m_harness.RunPasses(1));
    EXPECT_GT(player.GetX(), startX + 5.0);
    const double speed = player.GetPhysicalDesc()->GetSpeed();
    EXPECT_GT(speed, 0.0);

    // A still target in the line of fire, 250 units ahead.
    Projectile* probe = player.Fire(0, false);
    ASSERT_NE(probe, nullptr);
    const double lineY = probe->GetY();
    delete probe;
    auto* target = new EnemyShip;
    target->Load("Entity\\air000.nme");
    target->SetBrain(nullptr);
    target->SetSpeedLimits(0, 0, 0);
    target->GetPhysicalDesc()->SetHeading(0.0);
    const PhysicalDesc& box = *target->GetPhysicalDesc();
    const double targetX = player.GetX() + 250.0;
    const double targetY = lineY - box.GetBoxY0() - box.GetBoxHeight() / 2.0;
    target->SetPosition(static_cast<float>(targetX), static_cast<float>(targetY));
    target->SetBrain(target->CreateBrain(0));
    target->GetBrain()->SetTarget(nullptr);
    m_mode->m_level.AddObject(target, Level::SHIPS);
    const int32_t money = player.GetMoney();
    const int64_t bounty = Ship::Bounty(target->GetMaxArmour(), false);
    const uint16_t bullets = player.GetBullets();
    // Every hit that leaves the target without armour destroys it again.
    int killingHits = 0;
    SectorGrid* grid = m_mode->m_level.GetSectorGrid();
    grid->SetHitListener([&](const Entity& p_ship, const Projectile&) {
        if (&p_ship == target && target->GetArmour() == 0)
            ++killingHits;
    });

    // It fires until the target goes.
    m_harness.KeyDown(SDL_SCANCODE_W);
    int frames = 0;
    while (player.GetMoney() == money && frames < 240)
    {
        ASSERT_TRUE(m_harness.RunPasses(1));
        ++frames;
    }
    m_harness.KeyUp(SDL_SCANCODE_W);
    grid->SetHitListener(nullptr);
    ASSERT_LT(frames, 240) << "the target never went down";
    // The bounty of mission play: ten times its maximum armour, once for
    // each shot that finds it wrecked in the pass that destroys it (the mode
    // fires every frame, so the last two shots can land together).
    EXPECT_GE(killingHits, 1);
    EXPECT_EQ(player.GetMoney() - money, killingHits * bounty) << killingHits << " killing hits";
    EXPECT_LT(player.GetBullets(), bullets);

    // The explosion is in the world and on the screen where the ship was.
    Animation* explosion = nullptr;
    for (int cell = 0; cell < m_mode->m_level.GetSectorGrid()->GetCellCount() && !explosion; ++cell)
    {
        for (Entity* e = m_mode->m_level.GetSectorGrid()->GetCell(cell)->GetList(Level::SHIPS); e;
             e = static_cast<Entity*>(e->GetNext()))
        {
            if (auto* animation = dynamic_cast<Animation*>(e))
                explosion = animation;
        }
    }
    ASSERT_NE(explosion, nullptr);
    ASSERT_TRUE(m_harness.RunPasses(2));
    double sx = 0.0;
    double sy = 0.0;
    m_mode->m_camera.ToScreen(explosion->GetX() + explosion->GetWidth() / 2.0,
                              explosion->GetY() + explosion->GetHeight() / 2.0, sx, sy);
    EXPECT_GT(Brightest(m_harness, sx, sy), 250) << "explosion at " << sx << ", " << sy;
}
}
