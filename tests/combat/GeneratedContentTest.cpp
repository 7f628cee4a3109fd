/*
 * Checks the generated content two ways: each enemy file and level must load into the game's
 * objects, and must match values or hashes already kept beside the tests. The fixture gives every
 * test a scratch folder whose entries link to the data folder, a texture list of its own, a fresh
 * part catalogue and a player ship, and restores the globals afterwards. Levels are turned into a
 * text record by Record and Describe, then compared with a kept file that ZEP_RECORD_LEVELS=1
 * rewrites. Enemy files are checked against the EXPECTED table and against an EnemyRecord rewrite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/CampaignLevels.h"
#include "content/EnemyFleet.h"
#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/TextureList.h"
#include "formats/LevelFile.h"
#include "support/ScratchFolder.h"
#include "world/space/AIBrain.h"
#include "formats/EnemyRecord.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/campaign/Mission.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PlayerShip.h"
#include "world/space/QuadNode.h"
#include "world/ships/SpawnerBrain.h"
#include "world/weapons/Weapon.h"

namespace
{
// What the game and the level codec make of the generated levels is kept in
// a file beside these tests. Reading levels must not change what the game
// builds nor what the codec writes back; a deliberate change of the
// generated levels is recorded again with ZEP_RECORD_LEVELS=1, in a commit of
// its own whose message says why.

// Every level file of the data folder, both campaigns' and the default one.
std::vector<std::string> LevelFiles()
{
    // Only .lvl files directly inside the Campaign folder are gathered, each under a "Campaign/"
    // prefix.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("Campaign"))
    {
        if (entry.path().extension() == ".lvl")
            files.push_back("Campaign/" + entry.path().filename().string());
    }
    // Directory iteration order is unspecified, so sorting keeps the record in the same order on
    // every machine; without it the kept-file comparison could fail although no level changed.
    std::sort(files.begin(), files.end());
    return files;
}

uint64_t Hash(const std::string& p_bytes)
{
    // Each byte is XORed in and then multiplied, with unsigned 64-bit wraparound, so the result
    // depends on byte order as well as byte values.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : p_bytes)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string Slurp(const std::string& p_path)
{
    // Binary mode keeps line endings as they are on disk, so the size and hash match the file's
    // real bytes on every platform.
    std::ifstream in(p_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The leaves in tree order: their tiles and their objects, list by list.
void Describe(const QuadNode* p_node, std::string& p_tiles, std::ostream& p_objects)
{
    // Children are visited in index order 0 to 3, so leaves always appear in the same tree order.
    if (!p_node->IsLeaf())
    {
        for (int k = 0; k < 4; ++k)
            Describe(p_node->GetChild(k), p_tiles, p_objects);
        return;
    }
    // Column is the outer loop and row the inner, so changing their order would change the tile
    // hash of every level.
    for (int column = 0; column < QuadNode::LEAF_SIZE; ++column)
    {
        for (int row = 0; row < QuadNode::LEAF_SIZE; ++row)
        {
            const uint16_t tile = p_node->GetTile(column, row);
            // Each 16-bit tile is written low byte first, so tile 0x0102 adds the bytes 0x02 then
            // 0x01.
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
            // Two decimals keep the record stable against float noise below 0.005 while still
            // catching a real move.
            std::snprintf(position, sizeof position, "%.2f %.2f", object->GetX(), object->GetY());
            p_objects << "  object " << kind << " \"" << (object->GetName() ? object->GetName() : "") << "\" "
                      << position;
            // The player is tagged and its stats are left out, so the record tracks only where the
            // level puts it.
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
                // Objects without an image or image file name print "-", so the line still parses
                // the same way.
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
    // A level that fails to load is recorded as "refused", which the recording test looks for,
    // instead of aborting the whole record.
    if (!level.Load(p_file.c_str(), nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()))
    {
        out << "  refused\n";
        return out.str();
    }
    // The root node's right and bottom edges give the world size in pixels; the tile size is read
    // from QuadNode after the load.
    out << "  world " << level.GetRoot()->GetRight() << " x " << level.GetRoot()->GetBottom() << " tile "
        << QuadNode::GetTileWidth() << " x " << QuadNode::GetTileHeight() << " hostiles " << level.GetHostilesLeft()
        << " names " << g_mission.GetRegistry().size() << '\n';
    std::string tiles;
    std::ostringstream objects;
    Describe(level.GetRoot(), tiles, objects);
    out << "  tiles " << std::hex << Hash(tiles) << std::dec << '\n' << objects.str();
    // The game's level is dropped before the codec reads the same file, so the two readings are
    // independent.
    level.Unload();

    LevelFile codec;
    out << "  codec " << static_cast<int>(codec.Read(p_file.c_str())) << " side " << codec.m_side << " set \""
        << codec.m_tileSet << "\" entities " << codec.m_entities.size() << " enemies " << codec.m_enemies.size()
        << '\n';
    // The process id in the temporary name keeps test processes running at the same time from
    // writing to one file.
    const std::string copy =
        (std::filesystem::temp_directory_path() / ("zep-level-" + std::to_string(::getpid()) + ".lvl")).string();
    const bool written = codec.Write(copy.c_str());
    const std::string bytes = Slurp(copy);
    std::filesystem::remove(copy);
    out << "  written " << written << " bytes " << bytes.size() << " hash " << std::hex << Hash(bytes) << std::dec
        << " same as the file " << (bytes == Slurp(p_file)) << '\n';
    return out.str();
}

// The generated data folder as the game sees it: a scratch working folder
// whose entries link to the generated ones, so a test can add files of its
// own beside them without touching the data.
class GeneratedContentTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // Each data entry is linked under its own file name in the current folder, so reads reach
        // the real data while files a test writes, such as copy.nme or mission.lvl, stay out of
        // it.
        for (const auto& entry : std::filesystem::directory_iterator(ZEP_DATA_DIR))
        {
            const std::filesystem::path name = entry.path().filename();
            if (entry.is_directory())
                std::filesystem::create_directory_symlink(entry.path(), name);
            else
                std::filesystem::create_symlink(entry.path(), name);
        }
        // The global texture list is swapped for this fixture's list and put back in TearDown.
        m_saved = g_textureList;
        g_textureList = &m_textures;
        g_partCatalog = std::make_unique<PartCatalog>();
        g_player = std::make_unique<PlayerShip>(&g_mission);
    }

    void TearDown() override
    {
        // The player is destroyed before the part catalogue, the reverse of creation order in
        // SetUp.
        g_player.reset();
        g_partCatalog.reset();
        g_textureList = m_saved;
        ScratchFolder::TearDown();
    }

    // Every field the load gives a ship, frames included.
    static void ExpectSameShip(EnemyShip& p_got, EnemyShip& p_want)
    {
        EXPECT_EQ(p_got.GetMinSpeed(), p_want.GetMinSpeed());
        EXPECT_EQ(p_got.GetMaxSpeed(), p_want.GetMaxSpeed());
        EXPECT_EQ(p_got.GetMaxAcceleration(), p_want.GetMaxAcceleration());
        EXPECT_EQ(p_got.GetMaxRotation(), p_want.GetMaxRotation());
        // Weapons are compared as pointers, so both ships must hold the same weapon object, not
        // just equal ones.
        EXPECT_EQ(p_got.GetWeapon(0), p_want.GetWeapon(0));
        EXPECT_EQ(p_got.GetArmour(), p_want.GetArmour());
        EXPECT_EQ(p_got.GetMaxArmour(), p_want.GetMaxArmour());
        EXPECT_EQ(p_got.GetShieldPoints(), p_want.GetShieldPoints());
        EXPECT_EQ(p_got.GetMaxShield(), p_want.GetMaxShield());
        EXPECT_EQ(p_got.GetFaction(), p_want.GetFaction());
        EXPECT_EQ(dynamic_cast<SpawnerBrain*>(p_got.GetBrain()) != nullptr,
                  dynamic_cast<SpawnerBrain*>(p_want.GetBrain()) != nullptr);
        const PhysicalDesc& got = *p_got.GetPhysicalDesc();
        const PhysicalDesc& want = *p_want.GetPhysicalDesc();
        EXPECT_EQ(got.GetBoxX0(), want.GetBoxX0());
        EXPECT_EQ(got.GetBoxY0(), want.GetBoxY0());
        EXPECT_EQ(got.GetBoxWidth(), want.GetBoxWidth());
        EXPECT_EQ(got.GetBoxHeight(), want.GetBoxHeight());
        EXPECT_EQ(p_got.GetShieldImage()->GetWidth(), p_want.GetShieldImage()->GetWidth());
        EXPECT_EQ(p_got.GetShieldImage()->GetHeight(), p_want.GetShieldImage()->GetHeight());
        HullAnimation& gotHull = p_got.GetHullAnimation();
        HullAnimation& wantHull = p_want.GetHullAnimation();
        EXPECT_EQ(gotHull.GetNumImages(), wantHull.GetNumImages());
        EXPECT_EQ(gotHull.GetWidth(), wantHull.GetWidth());
        EXPECT_EQ(gotHull.GetHeight(), wantHull.GetHeight());
        // This is an ASSERT because the loop below indexes both animations with the same grade; a
        // count mismatch would otherwise read past the shorter one.
        ASSERT_EQ(gotHull.GetGradeCount(), wantHull.GetGradeCount());
        for (int32_t k = 0; k < gotHull.GetGradeCount(); ++k)
        {
            // A list of member-function pointers runs the same frame checks on the left and right
            // animations of each grade.
            for (Animation* (HullAnimation::*side)(int32_t) const : {&HullAnimation::GetLeft, &HullAnimation::GetRight})
            {
                Animation* a = (gotHull.*side)(k);
                Animation* b = (wantHull.*side)(k);
                ASSERT_NE(a, nullptr);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(a->GetNumImages(), b->GetNumImages());
                EXPECT_EQ(a->GetWidth(), b->GetWidth());
                EXPECT_EQ(a->GetFrameTime(), b->GetFrameTime());
            }
        }
    }

    TextureList m_textures;
    TextureList* m_saved = nullptr;
};

// Every enemy file: a hull with frames, a weapon the catalogue knows (none
// for the spawner, air003), a collision box inside the frame.
TEST_F(GeneratedContentTest, EnemyFilesLoadIntoArmedShips)
{
    // The spawner is the one enemy allowed without a weapon, and exactly one such file must exist.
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
    // The fleet list must begin with air000.
    EXPECT_EQ(EnemyFleet::Files().front(), "Entity/air000.nme");
}

TEST_F(GeneratedContentTest, CampaignLevelsLoadWithEnemiesInsideTheirBounds)
{
    for (const std::string& file : CampaignLevels::Files())
    {
        SCOPED_TRACE(file);
        Level level;
        ASSERT_TRUE(level.Load(file.c_str(), nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
        // With 128-pixel tiles, a right edge of at least 40 * 128 = 5120 pixels means the world
        // spans at least 40 tiles.
        EXPECT_EQ(QuadNode::GetTileWidth(), 128);
        EXPECT_GE(level.GetRoot()->GetRight(), 40 * 128);
        EXPECT_GT(level.GetHostilesLeft(), 0);
        // Objects placed outside the quadtree's bounds would go to the outside list, so that list
        // must stay empty.
        EXPECT_EQ(level.GetOutsideList(), nullptr) << "every object lies in the world";
    }
}

TEST_F(GeneratedContentTest, EveryLevelBuildsAndWritesBackAsRecorded)
{
    std::string record;
    for (const std::string& file : LevelFiles())
        record += Record(file);
    const std::string golden = std::string(ZEP_SOURCE_DIR) + "/tests/combat/GeneratedLevels.txt";
    // With the variable set, the kept file is rewritten from this run and the test is skipped, so
    // nothing is compared against the record being written.
    if (std::getenv("ZEP_RECORD_LEVELS") != nullptr)
    {
        std::ofstream(golden, std::ios::binary) << record;
        GTEST_SKIP() << "recorded " << golden;
    }
    // These narrower checks come before the full comparison so that a missing campaign level, a
    // refused load or a rewrite that differs is named on its own.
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
        // The counter stops runaway campaigns after 20 missions.
        int missions = 0;
        for (std::string name = mission.GetMissionName(); missions < 20; ++missions)
        {
            SCOPED_TRACE(name);
            Level level;
            EXPECT_TRUE(level.Load(mission.GetLevelFile().c_str(), nullptr, LevelShips(g_player.get()),
                                   g_mission.GetRegistry()))
                << mission.GetLevelFile() << ": " << level.GetLoadError();
            EXPECT_EQ(level.GetLoadError(), "");
            ASSERT_EQ(mission.GetWinConditions().size(), 1u);
            // The only win condition's tail names the next mission, so the campaign is followed
            // like a linked list until "endgame".
            name = *mission.GetWinConditions().front().m_tail;
            if (name == "endgame")
                break;
            mission.LoadMission(name.c_str());
        }
        // The final mission breaks before the increment, so a three-mission campaign ends with
        // missions at 2. This bound therefore asks for at least three missions, and reaching 20
        // means the chain never reached "endgame".
        EXPECT_GE(missions, 2);
        EXPECT_LT(missions, 20) << "the campaign loops";
    }
}

// One row of recorded values for an enemy file: the stats the game loads, its collision box and
// frame sizes, and the file's byte size and hash.
struct Expected
{
    const char* file;
    uint16_t minSpeed, maxSpeed, acceleration, rotation;
    const char* weapon;
    uint32_t armour, shield;
    bool spawner;
    int faction;
    int boxX, boxY;
    uint32_t boxWidth, boxHeight;
    uint32_t width, height;
    int grades;
    uint32_t shieldWidth, shieldHeight;
    size_t size;
    uint64_t hash;
};

// Recorded from the game and the generator as they stood when the record
// got one codec (raiders since made lighter and the hammer given a gun, then
// the raider made a scout a starter ship can outturn, then the raider and
// the hammer made a match for a pilot with a person's reactions, then the
// hammer made slower to turn and lighter, so that its duel is decided).
const Expected EXPECTED[] = {
    {"Entity/air000.nme",  60, 150, 70, 60, "Machine Gun", 20, 0, false, 1, 6, 6, 36, 36, 48, 48, 4, 61, 61, 59,
     0x17a42ebfc32ef1bcull},
    {"Entity/air001.nme",  150, 520, 260, 170, "Laser", 80, 40, false, 1, 6, 6, 40, 40, 52, 52, 4, 68, 68, 53,
     0x22866ede21240357ull},
    {"Entity/air002.nme",  80, 200, 150, 50, "Machine Gun", 80, 40, false, 1, 9, 9, 54, 54, 72, 72, 4, 91, 91, 59,
     0x86a7b123e0c16a11ull},
    {"Entity/air003.nme",  0, 0, 0, 0, "", 600, 200, true, 1, 14, 14, 84, 84, 112, 112, 4, 142, 142, 46,
     0x7373ec26f713dabcull},
    {"Entity/air004.nme",  100, 360, 180, 110, "Multi-Laser", 220, 120, false, 1, 8, 8, 48, 48, 64, 64, 4, 81, 81, 59,
     0xe8e9b4bc0e3f8fe3ull},
};

TEST_F(GeneratedContentTest, EveryEnemyFileLoadsAndIsWrittenAsBefore)
{
    // Matching counts mean that adding an enemy file fails here until a row is added to EXPECTED.
    ASSERT_EQ(EnemyFleet::Files().size(), std::size(EXPECTED));
    for (const Expected& e : EXPECTED)
    {
        SCOPED_TRACE(e.file);
        EnemyShip ship;
        ASSERT_TRUE(ship.Load(e.file));
        const PhysicalDesc& desc = *ship.GetPhysicalDesc();
        const Weapon* weapon = ship.GetWeapon(0);
        const std::string bytes = Slurp(e.file);
        EXPECT_EQ(ship.GetMinSpeed(), e.minSpeed);
        EXPECT_EQ(ship.GetMaxSpeed(), e.maxSpeed);
        EXPECT_EQ(ship.GetMaxAcceleration(), e.acceleration);
        EXPECT_EQ(ship.GetMaxRotation(), e.rotation);
        EXPECT_STREQ(weapon ? weapon->GetName() : "", e.weapon);
        EXPECT_EQ(ship.GetArmour(), e.armour);
        // Armour and shield must start full, so current and maximum are checked against the same
        // recorded value.
        EXPECT_EQ(ship.GetMaxArmour(), e.armour);
        EXPECT_EQ(ship.GetShieldPoints(), e.shield);
        EXPECT_EQ(ship.GetMaxShield(), e.shield);
        EXPECT_EQ(dynamic_cast<SpawnerBrain*>(ship.GetBrain()) != nullptr, e.spawner);
        EXPECT_EQ(ship.GetFaction(), e.faction);
        EXPECT_EQ(desc.GetBoxX0(), e.boxX);
        EXPECT_EQ(desc.GetBoxY0(), e.boxY);
        EXPECT_EQ(desc.GetBoxWidth(), e.boxWidth);
        EXPECT_EQ(desc.GetBoxHeight(), e.boxHeight);
        EXPECT_EQ(ship.GetWidth(), e.width);
        EXPECT_EQ(ship.GetHeight(), e.height);
        EXPECT_EQ(ship.GetHullAnimation().GetGradeCount(), e.grades);
        EXPECT_EQ(ship.GetShieldImage()->GetWidth(), e.shieldWidth);
        EXPECT_EQ(ship.GetShieldImage()->GetHeight(), e.shieldHeight);
        EXPECT_EQ(bytes.size(), e.size);
        EXPECT_EQ(Hash(bytes), e.hash);

        // The record writes back exactly what it read.
        EnemyRecord record;
        ASSERT_TRUE(record.Read(e.file));
        EXPECT_TRUE(record.hasBox);
        // copy.nme is written into the current folder, beside the links rather than into the data.
        ASSERT_TRUE(record.Write("copy.nme"));
        EXPECT_EQ(Slurp("copy.nme"), bytes);
    }
}

// The ships a level builds are the ships their files give one by one, however
// often a file is named, and a missing file leaves its enemy bare.
TEST_F(GeneratedContentTest, EveryEnemyOfALevelIsTheShipItsFileGives)
{
    LevelFile plan;
    plan.m_tileSet = "Art\\nebula000.bmp";
    plan.m_side = 40;
    // A 40 by 40 map of tile 0 gives a world large enough for the enemy positions below.
    plan.m_tiles.assign(static_cast<size_t>(plan.m_side) * plan.m_side, 0);
    // 004 and 000 each appear twice to test repeated files, and 999 names a file that does not
    // exist.
    const char* digits[] = {"000", "001", "002", "003", "004", "004", "000", "999"};
    for (size_t i = 0; i < std::size(digits); ++i)
        plan.m_enemies.push_back(
            {digits[i], "e" + std::to_string(i), 2000 + static_cast<int>(i) * 100, 2500 - static_cast<int>(i) * 50});
    ASSERT_TRUE(plan.Write("mission.lvl"));

    Level level;
    ASSERT_TRUE(level.Load("mission.lvl", nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
    // The missing-file enemy is still built and counted, so all eight are hostiles.
    EXPECT_EQ(level.GetHostilesLeft(), static_cast<int32_t>(std::size(digits)));
    for (size_t i = 0; i < std::size(digits); ++i)
    {
        SCOPED_TRACE(digits[i]);
        auto* got = dynamic_cast<EnemyShip*>(g_mission.GetRegistry().at("e" + std::to_string(i)));
        ASSERT_NE(got, nullptr);
        EnemyShip want;
        // The load result is not checked because 999 is expected to fail, which leaves a bare ship
        // to compare with the bare enemy.
        want.Load(("entity\\air" + std::string(digits[i]) + ".nme").c_str());
        ExpectSameShip(*got, want);
        EXPECT_DOUBLE_EQ(got->GetX(), 2000.0 + i * 100);
        EXPECT_DOUBLE_EQ(got->GetY(), 2500.0 - i * 50);
        // Enemies without a brain are skipped; every enemy that has one must aim it at the player.
        if (got->GetBrain() != nullptr)
        {
            EXPECT_EQ(got->GetBrain()->GetTarget(), g_player.get());
        }
    }
    // e7 is the enemy whose file is 999; with no file to read, its hull animation has no images.
    EXPECT_EQ(dynamic_cast<EnemyShip*>(g_mission.GetRegistry().at("e7"))->GetHullAnimation().GetNumImages(), 0);
}
} // namespace
