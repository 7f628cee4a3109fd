#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/CampaignLevels.h"
#include "content/EnemyFleet.h"
#include "engine/PhysicalDesc.h"
#include "engine/TextureList.h"
#include "world/AIBrain.h"
#include "world/EnemyShip.h"
#include "world/Level.h"
#include "world/PartCatalog.h"
#include "world/PlayerShip.h"
#include "world/QuadNode.h"
#include "world/SpawnerBrain.h"

namespace
{
// The generated data folder as the game sees it (read only).
class GeneratedContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_old = std::filesystem::current_path();
        std::filesystem::current_path(ZEP_DATA_DIR);
        m_saved = g_textureList;
        g_textureList = &m_textures;
        g_partCatalog = std::make_unique<PartCatalog>();
        g_player = std::make_unique<PlayerShip>();
    }

    void TearDown() override
    {
        g_player.reset();
        g_partCatalog.reset();
        g_textureList = m_saved;
        std::filesystem::current_path(m_old);
    }

    TextureList m_textures;
    TextureList* m_saved = nullptr;
    std::filesystem::path m_old;
};

// Every enemy file: a hull with frames, a weapon the catalogue knows (none
// for the spawner, air003), a collision box inside the frame.
TEST_F(GeneratedContentTest, EnemyFilesLoadIntoArmedShips)
{
    int spawners = 0;
    for (const std::string& file : EnemyFleet::Files())
    {
        SCOPED_TRACE(file);
        EnemyShip ship;
        ASSERT_TRUE(ship.Load(file.c_str()));
        EXPECT_GT(ship.GetWidth(), 0u);
        EXPECT_GT(ship.GetHullAnimation().GetGradeCount(), 0);
        EXPECT_GT(ship.GetArmour(), 0u);
        EXPECT_LE(ship.GetPhysicalDesc()->GetBoxWidth(), ship.GetWidth());
        if (dynamic_cast<SpawnerBrain*>(ship.GetBrain()))
            ++spawners;
        else
            EXPECT_NE(ship.GetWeapon(0), nullptr);
    }
    EXPECT_EQ(spawners, 1);
    EXPECT_EQ(EnemyFleet::Files().front(), "Entity/air000.nme");
}

TEST_F(GeneratedContentTest, CampaignLevelsLoadWithEnemiesInsideTheirBounds)
{
    for (const std::string& file : CampaignLevels::Files())
    {
        SCOPED_TRACE(file);
        Level level;
        ASSERT_TRUE(level.Load(file.c_str(), nullptr, g_player.get()));
        EXPECT_EQ(QuadNode::GetTileWidth(), 128);
        EXPECT_GE(level.GetRoot()->GetRight(), 40 * 128);
        EXPECT_GT(level.GetHostilesLeft(), 0);
        EXPECT_EQ(level.GetOutsideList(), nullptr) << "every object lies in the world";
    }
}
}
