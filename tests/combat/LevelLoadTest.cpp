/*
 * Checks how a level file becomes a running Level: each test writes a LevelFile to disk, loads it
 * with the player's ships and the mission registry, and inspects what was built. Before every
 * test, SetUp writes the tile bitmaps, the gate bitmap and two enemy files that the sample level
 * points to. Sample builds that level, and Count and CountKind walk the quad tree's per-kind lists
 * to check what was placed. Each test follows the same order: write the file, then Load, then
 * optionally Update and Unload. The tests cover a clean load, how killed ships count toward
 * objectives, the reasons a bad file is refused, objects placed outside the world, re-reading
 * edited enemy files, where tiles land in the leaves, and names cut at a NUL byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/draw/PhysicalDesc.h"
#include "formats/LevelFile.h"
#include "support/ShipFolder.h"
#include "world/space/AIBrain.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/campaign/Mission.h"
#include "world/hud/MissionPlay.h"
#include "world/ships/PlayerShip.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"

namespace
{
class LevelLoadTest : public ShipFolder
{
protected:
    void SetUp() override
    {
        // The base fixture's set-up runs first, and the files below are written after it.
        ShipFolder::SetUp();
        // Three 128-pixel tile bitmaps, tile000 to tile002, cover the tile values 0 to 2 used by
        // LeavesHoldTheCodecsCells; 128 pixels per tile is why a 40-tile side gives the root a
        // right edge of 40 * 128 = 5120.
        for (int i = 0; i < 3; ++i)
            PutBitmap("Art/tiles/tile00" + std::to_string(i) + ".bmp", 128, 128);
        PutBitmap("Entity/gate.bmp", 64, 64);
        Enemy fighter;
        // This health comes back as the armour of the "leader" and any other kind "000" enemy,
        // which is 60.
        fighter.health = 60;
        MakeFile("Entity/air000.nme", EnemyBytes(fighter, true));
        Enemy spawner;
        // A second enemy kind, whose 500 health comes back as the nest's armour.
        spawner.ai = 1;
        spawner.health = 500;
        MakeFile("Entity/air001.nme", EnemyBytes(spawner, true));
    }

    // A 40 x 40 level: two gates (one named), three enemies (two named).
    static LevelFile Sample(int p_side = 40)
    {
        LevelFile level;
        // The tile set is written with backslashes; the unpainted case shows the refusal message
        // quoting the path exactly as written.
        level.m_tileSet = "Art\\tiles\\tile000.bmp";
        level.m_side = p_side;
        // Every cell gets tile 1; widening to size_t before multiplying keeps the product out of
        // int arithmetic.
        level.m_tiles.assign(static_cast<size_t>(p_side) * p_side, 1);
        level.m_entities = {{"gate", "gate.bmp", 2400, 2300}, {"", "gate.bmp", 2600, 2700}};
        // Each enemy kind names its file: "000" reads Entity/air000.nme, which is why rewriting
        // that file changes the leader in AnEnemyFileEditedBetweenLoadsIsReadAgain.
        level.m_enemies = {{"000", "leader", 2500, 2500}, {"000", "", 2800, 2200}, {"001", "nest", 3000, 3000}};
        return level;
    }

    static int Count(Entity* p_first)
    {
        int n = 0;
        // Follows the list through GetNext until null, so an empty list counts 0.
        for (Entity* e = p_first; e != nullptr; e = static_cast<Entity*>(e->GetNext()))
            ++n;
        return n;
    }

    // Objects of a kind in the whole tree.
    static int CountKind(QuadNode* p_node, int p_kind)
    {
        // A missing child counts as nothing, which ends the recursion below the leaves.
        if (p_node == nullptr)
            return 0;
        int n = Count(p_node->GetList(p_kind));
        for (int i = 0; i < 4; ++i)
            n += CountKind(p_node->GetChild(i), p_kind);
        return n;
    }
};

TEST_F(LevelLoadTest, AGeneratedLevelLoadsWhole)
{
    std::filesystem::create_directories("Campaign");
    ASSERT_TRUE(Sample().Write("Campaign/test.lvl"));
    // A stale entry planted before the load must be gone afterwards: Load rebuilds the registry
    // rather than adding to it.
    g_mission.GetRegistry()["stale"] = nullptr;
    PlayerShip& player = *g_player;
    // The speed set here must be reset to 0 by the load.
    player.GetPhysicalDesc()->SetSpeed(250.0);
    Level level;
    ASSERT_TRUE(level.Load("Campaign/test.lvl", nullptr, LevelShips(&player), g_mission.GetRegistry()));

    EXPECT_EQ(level.GetRoot()->GetRight(), 5120);
    EXPECT_EQ(level.GetRoot()->GetBottom(), 5120);
    EXPECT_EQ(level.GetLeft(), 1920);
    EXPECT_EQ(level.GetRight(), 3200);
    EXPECT_EQ(level.GetSectorGrid()->GetCellCount(), 64);
    EXPECT_DOUBLE_EQ(player.GetX(), 2020.0);
    EXPECT_DOUBLE_EQ(player.GetY(), 2020.0);
    EXPECT_DOUBLE_EQ(player.GetPhysicalDesc()->GetSpeed(), 0.0);
    EXPECT_EQ(level.GetHostilesLeft(), 3);
    EXPECT_EQ(level.GetKills(), 0);
    EXPECT_EQ(CountKind(level.GetRoot(), Level::STATICS), 2);
    // Four ships: the three placed enemies and the player.
    EXPECT_EQ(CountKind(level.GetRoot(), Level::SHIPS), 4);

    const Mission::Registry& names = g_mission.GetRegistry();
    // Four names: player, gate, leader and nest; the unnamed gate and the unnamed enemy are not
    // registered.
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(names.count("stale"), 0u);
    EXPECT_EQ(names.at("player"), &player);
    ASSERT_NE(names.at("gate"), nullptr);
    EXPECT_DOUBLE_EQ(names.at("gate")->GetX(), 2400.0);
    EXPECT_EQ(names.at("gate")->GetPhysicalDesc()->GetBoxWidth(), 64u);
    auto* leader = dynamic_cast<EnemyShip*>(names.at("leader"));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->GetArmour(), 60u);
    EXPECT_EQ(leader->GetBrain()->GetTarget(), &player);
    auto* nest = dynamic_cast<EnemyShip*>(names.at("nest"));
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->GetArmour(), 500u);

    // The world runs: a second of frames.
    for (int frame = 0; frame < 60; ++frame)
        level.Update(1.0f / 60.0f);
    // Sixty float steps of 1/60 add up to about one second, so a small tolerance is allowed.
    EXPECT_NEAR(level.GetClock(), 1.0, 1e-4);
    level.Unload();
    // Unload keeps each name in the registry but nulls its object.
    EXPECT_EQ(g_mission.GetRegistry().at("leader"), nullptr);
}

TEST_F(LevelLoadTest, KilledAllCountsTheFightersACarrierLaunches)
{
    // "killed *" counts ships destroyed against the ships the level places:
    // the fighters a carrier launches were never placed, yet each one
    // destroyed counts, so as many of them as the level places meet it
    // while every placed ship still flies.
    std::filesystem::create_directories("Campaign");
    ASSERT_TRUE(Sample().Write("Campaign/test.lvl"));
    // A campaign with one objective, "killed *", whose completion wins the mission.
    MakeFile("c.ini", "[Entry]\nFirstMission=M\n[M]\nObj1=killed * x -\nObj1_text=-\nWin1=objectives * endgame\n");
    Mission mission("c.ini");
    Level level;
    ASSERT_TRUE(level.Load("Campaign/test.lvl", nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
    MissionPlay play;
    play.m_pLevel = &level;
    for (int i = 0; i < 3; ++i)
    {
        // Before each of the three kills the mission is still running; the sample places 3
        // hostiles, so the third kill is the one that meets the objective.
        EXPECT_EQ(mission.Check(&play), Mission::RUNNING);
        // As the carrier's spawner launches one.
        auto* fighter = new EnemyShip;
        fighter->Load("Entity/air000.nme");
        fighter->SetPosition(2200.0f, 2700.0f);
        level.AddObject(fighter, Level::SHIPS);
        // One frame with the fighter in the world before it is destroyed, and one frame after, in
        // which the kill is counted.
        level.Update(1.0f / 60.0f);
        fighter->Destroy();
        level.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(level.GetHostilesLeft(), 0);
    EXPECT_EQ(mission.Check(&play), Mission::WON);
    // The placed leader and nest are still alive, so the win comes only from the launched
    // fighters.
    EXPECT_NE(g_mission.GetRegistry().at("leader"), nullptr);
    EXPECT_NE(g_mission.GetRegistry().at("nest"), nullptr);
    level.Unload();
}

TEST_F(LevelLoadTest, BadFilesAreRefusedBeforeAnythingIsBuilt)
{
    LevelFile odd = Sample();
    odd.m_side = 12;
    odd.m_tiles.assign(144, 1);
    // The codec refuses to write such a side: put its bytes by hand.
    std::string bytes;
    // Hand-built bytes: a length byte, the tile set name, the side 12 as two bytes, then 144 tiles
    // of two bytes each.
    bytes += static_cast<char>(odd.m_tileSet.size());
    bytes += odd.m_tileSet;
    bytes += '\x0C';
    bytes += '\x00';
    bytes += std::string(288, '\x01');
    MakeFile("odd.lvl", bytes);
    ASSERT_TRUE(Sample().Write("good.lvl"));
    const std::string good = ReadFile("good.lvl");
    // For the 21-character tile set name this is 1 + 21 + 2 + 3200 = 3224, so short.lvl stops one
    // byte before its tiles end.
    const size_t tilesEnd = 1 + odd.m_tileSet.size() + 2 + 40 * 40 * 2;
    MakeFile("short.lvl", good.substr(0, tilesEnd - 1));
    MakeFile("empty.lvl", "");
    // Cut inside the last enemy, and inside the enemy count: an objective on
    // an object lost in the cut would count as done.
    MakeFile("cut.lvl", good.substr(0, good.size() - 3));
    // Six bytes past the tiles, so the file ends inside its entity or enemy records.
    MakeFile("bare.lvl", good.substr(0, tilesEnd + 6));

    LevelFile small = Sample(5);
    ASSERT_TRUE(small.Write("small.lvl"));
    LevelFile unpainted = Sample(10);
    unpainted.m_tileSet = "Art\\none000.bmp";
    ASSERT_TRUE(unpainted.Write("unpainted.lvl"));

    const struct
    {
        const char* path;
        const char* reason;
    } cases[] = {{nullptr, "no level file"},
                 {"missing.lvl", "the file cannot be opened"},
                 {"odd.lvl", "the level side is not 5, 10, 20, 40, 80 or 160 tiles"},
                 {"short.lvl", "the file ends before the end of its tiles"},
                 {"empty.lvl", "the file ends before the end of its tiles"},
                 {"cut.lvl", "the file ends inside its entity or enemy records"},
                 {"bare.lvl", "the file ends inside its entity or enemy records"},
                 {"small.lvl", "the game plays levels of side 10, 20, 40, 80 or 160 tiles only"},
                 {"unpainted.lvl", "the tile set Art\\none000.bmp has no pictures"}};
    for (const auto& bad : cases)
    {
        const char* path = bad.path;
        // A null path is traced as "null", since SCOPED_TRACE needs text.
        SCOPED_TRACE(path ? path : "null");
        Level level;
        EXPECT_FALSE(level.Load(path, nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
        EXPECT_EQ(level.GetLoadError(), bad.reason);
        // A refused load builds neither a tree nor a sector grid, yet the Update below still
        // reports a running world.
        EXPECT_EQ(level.GetRoot(), nullptr);
        EXPECT_EQ(level.GetSectorGrid(), nullptr);
        // Still a world that runs.
        EXPECT_TRUE(level.Update(0.1f));
    }
}

// Coordinates are unsigned: a negative one lies far outside the world.
TEST_F(LevelLoadTest, ObjectsOutsideTheWorldAreNotPlaced)
{
    LevelFile level = Sample(10);
    // Negative coordinates read back as huge unsigned values, far outside a 10-tile level.
    level.m_entities = {{"far", "gate.bmp", -5, 100}};
    level.m_enemies = {{"000", "lost", 100, -1}};
    ASSERT_TRUE(level.Write("far.lvl"));
    Level loaded;
    ASSERT_TRUE(loaded.Load("far.lvl", nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
    EXPECT_EQ(CountKind(loaded.GetRoot(), Level::STATICS), 0);
    // Both the gate and the enemy go to the outside list, and the enemy still counts as a hostile.
    EXPECT_EQ(Count(loaded.GetOutsideList()), 2);
    EXPECT_EQ(loaded.GetHostilesLeft(), 1);
}

// Each load reads the enemy files afresh: a modder's edit between two
// missions shows in the second.
TEST_F(LevelLoadTest, AnEnemyFileEditedBetweenLoadsIsReadAgain)
{
    ASSERT_TRUE(Sample().Write("edit.lvl"));
    {
        // The first Level ends with this scope, before the enemy file is rewritten.
        Level level;
        ASSERT_TRUE(level.Load("edit.lvl", nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
        EXPECT_EQ(dynamic_cast<EnemyShip*>(g_mission.GetRegistry().at("leader"))->GetArmour(), 60u);
    }
    Enemy tougher;
    tougher.health = 90;
    tougher.boxWidth = 12;
    MakeFile("Entity/air000.nme", EnemyBytes(tougher, true));
    Level level;
    ASSERT_TRUE(level.Load("edit.lvl", nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
    auto* leader = dynamic_cast<EnemyShip*>(g_mission.GetRegistry().at("leader"));
    EXPECT_EQ(leader->GetArmour(), 90u);
    EXPECT_EQ(leader->GetPhysicalDesc()->GetBoxWidth(), 12u);
}

// The tree's leaves hold the cells the codec reads, whatever the order the
// file keeps them in; a clean load leaves no reason behind.
TEST_F(LevelLoadTest, LeavesHoldTheCodecsCells)
{
    LevelFile file = Sample(20);
    for (int cell = 0; cell < 20 * 20; ++cell)
        file.m_tiles[static_cast<size_t>(cell)] = static_cast<uint16_t>((cell % 20 + 2 * (cell / 20)) % 3);
    ASSERT_TRUE(file.Write("cells.lvl"));
    Level level;
    ASSERT_TRUE(level.Load("cells.lvl", nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
    EXPECT_EQ(level.GetLoadError(), "");
    for (int row = 0; row < 20; ++row)
    {
        for (int column = 0; column < 20; ++column)
        {
            QuadNode* node = level.GetRoot();
            // Descends to the leaf whose bounds, inclusive on every edge, hold the tile's top-left
            // pixel.
            while (!node->IsLeaf())
            {
                const int x = column * 128;
                const int y = row * 128;
                for (int k = 0; k < 4; ++k)
                {
                    QuadNode* child = node->GetChild(k);
                    if (x >= child->GetLeft() && x <= child->GetRight() && y >= child->GetTop() &&
                        y <= child->GetBottom())
                    {
                        node = child;
                        break;
                    }
                }
            }
            // Each leaf holds 5 x 5 tiles, so a tile's place inside its leaf is its column and row
            // modulo 5.
            EXPECT_EQ(node->GetTile(column % 5, row % 5), file.m_tiles[static_cast<size_t>(column + 20 * row)])
                << column << ", " << row;
        }
    }
}

// A name ends at its first NUL byte for the game as for the codec: the
// object is registered under what comes before it.
TEST_F(LevelLoadTest, NamesEndAtTheirFirstNul)
{
    using namespace std::string_literals;
    LevelFile file = Sample(10);
    file.m_entities = {{"gate\0two"s, "gate.bmp\0x"s, 100, 200}};
    file.m_enemies = {{"000", "lead\0er"s, 300, 400}};
    ASSERT_TRUE(file.Write("nul.lvl"));
    Level level;
    ASSERT_TRUE(level.Load("nul.lvl", nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
    const Mission::Registry& names = g_mission.GetRegistry();
    ASSERT_EQ(names.count("gate"), 1u);
    // The bitmap name is also cut at its NUL, so gate.bmp still loads and gives its width of 64.
    EXPECT_EQ(names.at("gate")->GetPhysicalDesc()->GetBoxWidth(), 64u) << "its bitmap loaded";
    ASSERT_EQ(names.count("lead"), 1u);
    EXPECT_DOUBLE_EQ(names.at("lead")->GetX(), 300.0);
}
}
