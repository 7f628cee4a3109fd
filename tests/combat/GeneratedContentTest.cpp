#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/CampaignLevels.h"
#include "content/EnemyFleet.h"
#include "engine/Image.h"
#include "engine/PhysicalDesc.h"
#include "engine/TextureList.h"
#include "leveledit/LevelFile.h"
#include "world/AIBrain.h"
#include "world/EnemyShip.h"
#include "world/Level.h"
#include "world/Mission.h"
#include "world/PartCatalog.h"
#include "world/PlayerShip.h"
#include "world/QuadNode.h"
#include "world/SpawnerBrain.h"

namespace
{
// What the game and the level codec make of the generated levels is kept in
// a file beside these tests. Reading levels must not change what the game
// builds nor what the codec writes back; a deliberate change of the
// generated levels is recorded again with ZEP_RECORD_LEVELS=1.

// Every level file of the data folder, both campaigns' and the default one.
std::vector<std::string> LevelFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("Campaign"))
    {
        if (entry.path().extension() == ".lvl")
            files.push_back("Campaign/" + entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

uint64_t Hash(const std::string& p_bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : p_bytes)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string Slurp(const std::string& p_path)
{
    std::ifstream in(p_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The leaves in tree order: their tiles and their objects, list by list.
void Describe(const QuadNode* p_node, std::string& p_tiles, std::ostream& p_objects)
{
    if (!p_node->IsLeaf())
    {
        for (int k = 0; k < 4; ++k)
            Describe(p_node->GetChild(k), p_tiles, p_objects);
        return;
    }
    for (int column = 0; column < QuadNode::LEAF_SIZE; ++column)
    {
        for (int row = 0; row < QuadNode::LEAF_SIZE; ++row)
        {
            const uint16_t tile = p_node->GetTile(column, row);
            p_tiles += static_cast<char>(tile & 0xFF);
            p_tiles += static_cast<char>(tile >> 8);
        }
    }
    for (int kind : {Level::SHIPS, Level::PROJECTILES, Level::STATICS})
    {
        for (Entity* object = p_node->GetList(kind); object != nullptr;
             object = static_cast<Entity*>(object->GetNext()))
        {
            char position[64];
            std::snprintf(position, sizeof position, "%.2f %.2f", object->GetX(), object->GetY());
            p_objects << "  object " << kind << " \"" << (object->GetName() ? object->GetName() : "") << "\" "
                      << position;
            if (object == g_player.get())
            {
                p_objects << " player";
            }
            else if (const auto* enemy = dynamic_cast<const EnemyShip*>(object))
            {
                p_objects << " enemy armour " << enemy->GetArmour() << " width " << enemy->GetWidth();
            }
            else
            {
                p_objects << " image "
                          << (object->GetImage() && object->GetImage()->GetFileName()
                                  ? object->GetImage()->GetFileName()
                                  : "-");
            }
            p_objects << '\n';
        }
    }
}

// One level as the game builds it and as the codec writes it back.
std::string Record(const std::string& p_file)
{
    std::ostringstream out;
    out << "level " << p_file << '\n';
    Level level;
    if (!level.Load(p_file.c_str(), nullptr, g_player.get()))
    {
        out << "  refused\n";
        return out.str();
    }
    out << "  world " << level.GetRoot()->GetRight() << " x " << level.GetRoot()->GetBottom() << " tile "
        << QuadNode::GetTileWidth() << " x " << QuadNode::GetTileHeight() << " hostiles " << level.GetHostilesLeft()
        << " names " << g_mission.GetRegistry().size() << '\n';
    std::string tiles;
    std::ostringstream objects;
    Describe(level.GetRoot(), tiles, objects);
    out << "  tiles " << std::hex << Hash(tiles) << std::dec << '\n' << objects.str();
    level.Unload();

    LevelFile codec;
    out << "  codec " << static_cast<int>(codec.Read(p_file.c_str())) << " side " << codec.m_side << " set \""
        << codec.m_tileSet << "\" entities " << codec.m_entities.size() << " enemies " << codec.m_enemies.size()
        << '\n';
    const std::string copy =
        (std::filesystem::temp_directory_path() / ("zep-level-" + std::to_string(::getpid()) + ".lvl")).string();
    const bool written = codec.Write(copy.c_str());
    const std::string bytes = Slurp(copy);
    std::filesystem::remove(copy);
    out << "  written " << written << " bytes " << bytes.size() << " hash " << std::hex << Hash(bytes) << std::dec
        << " same as the file " << (bytes == Slurp(p_file)) << '\n';
    return out.str();
}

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

TEST_F(GeneratedContentTest, EveryLevelBuildsAndWritesBackAsRecorded)
{
    std::string record;
    for (const std::string& file : LevelFiles())
        record += Record(file);
    const std::string golden = std::string(ZEP_SOURCE_DIR) + "/tests/combat/GeneratedLevels.txt";
    if (std::getenv("ZEP_RECORD_LEVELS") != nullptr)
    {
        std::ofstream(golden, std::ios::binary) << record;
        GTEST_SKIP() << "recorded " << golden;
    }
    EXPECT_NE(record.find("level Campaign/"), std::string::npos);
    EXPECT_EQ(record.find("refused"), std::string::npos);
    EXPECT_EQ(record.find("same as the file 0"), std::string::npos);
    EXPECT_EQ(record, Slurp(golden));
}

// Every mission of both generated campaigns flies a level the game loads.
TEST_F(GeneratedContentTest, EveryMissionOfBothCampaignsHasALevelThatLoads)
{
    for (const char* campaign : {"Campaign/zephrane.ini", "multiplayer/multiplayer.ini"})
    {
        SCOPED_TRACE(campaign);
        Mission mission(campaign);
        int missions = 0;
        for (std::string name = mission.GetMissionName(); missions < 20; ++missions)
        {
            SCOPED_TRACE(name);
            Level level;
            EXPECT_TRUE(level.Load(mission.GetLevelFile().c_str(), nullptr, g_player.get()))
                << mission.GetLevelFile() << ": " << level.GetLoadError();
            EXPECT_EQ(level.GetLoadError(), "");
            ASSERT_EQ(mission.GetWinConditions().size(), 1u);
            name = *mission.GetWinConditions().front().m_tail;
            if (name == "endgame")
                break;
            mission.LoadMission(name.c_str());
        }
        EXPECT_GE(missions, 2);
        EXPECT_LT(missions, 20) << "the campaign loops";
    }
}
}
