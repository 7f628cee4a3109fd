#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/CampaignScripts.h"
#include "engine/draw/TextureList.h"
#include "formats/GameRandom.h"
#include "support/CampaignState.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/campaign/Mission.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PlayerShip.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"
#include "world/ships/Ship.h"

namespace
{
// A new pilot who has only just arrived must get the time to look around:
// for this long nothing of the enemy may reach the start.
constexpr double QUIET_SECONDS = 10.0;
constexpr float FRAME = 1.0f / 60.0f;
// Closer than this a ship would be on the pilot's screen and firing.
constexpr double KEEP_AWAY = 600.0;

// The level files the missions of a campaign script name, in order.
std::vector<std::string> LevelsOf(const std::string& p_script)
{
    std::vector<std::string> levels;
    std::istringstream lines(p_script);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("Level=", 0) == 0)
            levels.push_back("Campaign/" + line.substr(6));
    return levels;
}

// The seed the game takes at each level and brain, fixed to the parameter.
unsigned s_seed = 0;

// The generated missions, flown by a new pilot who does nothing: the world
// runs without a window, as mission play runs it, with the calendar the
// game seeds its random sequence from fixed to the parameter.
class StartSafetyTest : public ::testing::TestWithParam<unsigned>
{
protected:
    void SetUp() override
    {
        s_seed = GetParam();
        m_previousSeedSource = GameRandom::SetSeedSource([] { return s_seed; });
        m_old = std::filesystem::current_path();
        std::filesystem::current_path(ZEP_DATA_DIR);
        m_saved = g_textureList;
        g_textureList = &m_textures;
        g_partCatalog = std::make_unique<PartCatalog>();
        g_mission.SetFile("campaign\\zephrane.ini");
        g_player = std::make_unique<PlayerShip>(&g_mission);
        // No such file: the ship is fitted as a new pilot's is.
        g_player->LoadProfile("Saves\\nobody-yet.sav");
    }

    void TearDown() override
    {
        CampaignState::Reset();
        GameRandom::SetSeedSource(m_previousSeedSource);
        g_partCatalog.reset();
        g_textureList = m_saved;
        std::filesystem::current_path(m_old);
    }

    // The nearest armed hostile ship to the player's centre, over the whole
    // grid (the training drone waits unarmed right ahead on purpose).
    static double NearestHostile(const Level& p_level)
    {
        double nearest = 1e12;
        const SectorGrid* grid = p_level.GetSectorGrid();
        for (int32_t cell = 0; cell < grid->GetCellCount(); ++cell)
            for (Entity* ship = grid->GetCell(cell)->GetList(Level::SHIPS); ship != nullptr;
                 ship = static_cast<Entity*>(ship->GetNext()))
                if (ship->IsHostile() && dynamic_cast<Ship*>(ship) != nullptr &&
                    static_cast<Ship*>(ship)->GetWeapon(0) != nullptr)
                    nearest = std::min(nearest, std::hypot(ship->GetCenterX() - g_player->GetCenterX(),
                                                           ship->GetCenterY() - g_player->GetCenterY()));
        return nearest;
    }

    TextureList m_textures;
    TextureList* m_saved = nullptr;
    GameRandom::SeedSource m_previousSeedSource = nullptr;
    std::filesystem::path m_old;
};

TEST_P(StartSafetyTest, NothingReachesAnIdlePilotInTheFirstSeconds)
{
    std::vector<std::string> levels = LevelsOf(CampaignScripts::SinglePlayer());
    for (const std::string& level : LevelsOf(CampaignScripts::Multiplayer()))
        levels.push_back(level);
    ASSERT_GE(levels.size(), 8u);
    const uint32_t armour = g_player->GetArmour();
    const uint32_t shield = g_player->GetShieldPoints();
    ASSERT_GT(armour, 0u) << "the new pilot's hull was not fitted";
    for (const std::string& file : levels)
    {
        SCOPED_TRACE(file);
        g_player->SetArmour(armour, 0);
        g_player->SetShieldPoints(shield, g_player->GetMaxShield(), g_player->GetAbsorb());
        g_player->SetDead(false);
        Level level;
        ASSERT_TRUE(level.Load(file.c_str(), nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
        double nearest = NearestHostile(level);
        for (double clock = 0.0; clock < QUIET_SECONDS; clock += FRAME)
        {
            level.Update(FRAME);
            nearest = std::min(nearest, NearestHostile(level));
        }
        EXPECT_EQ(g_player->GetArmour(), armour) << "hit within " << QUIET_SECONDS << " s";
        EXPECT_EQ(g_player->GetShieldPoints(), shield);
        EXPECT_GT(nearest, KEEP_AWAY) << "an enemy came this close to the start";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StartSafetyTest, ::testing::Values(1u, 77u, 4242u));
} // namespace
