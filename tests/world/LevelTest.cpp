/*
 * Tests for a level built from a side count and a buffer of zero tiles, with a probe as the
 * player's ship and a camera. The fixture writes a tile bitmap, builds the world, then checks
 * world size, bounds, sector grid and star field, when objects added mid-frame or between frames
 * are updated, what the level deletes when it goes, the global current level, the hostile counters
 * and clock, and which way the bounds steer the player. The player's ship is only lent to the
 * level: the fixture deletes it after the level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"
#include "engine/draw/PhysicalDesc.h"
#include "world/space/AIBrain.h"
#include "world/space/Camera.h"
#include "world/space/Level.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"
#include "world/space/StarField.h"
#include "world/weapons/LaserBeam.h"

namespace
{
// A ship that, at its third update, fires one shot ahead into a leaf the
// tree visits later, moving on into a third leaf, and one behind into a leaf
// already visited.
class Gunner : public Probe
{
public:
    Gunner(ProbeLog* p_log, ProbeLog* p_shotLog, Level* p_level, double p_x, double p_y)
        : Probe(p_log, p_x, p_y), m_pShotLog(p_shotLog), m_pLevel(p_level)
    {
    }
    // Every frame still runs the probe's own update, so the gunner's log counts all its frames.
    bool Update(float p_dt) override
    {
        // Pre-increment makes the third call the firing one.
        if (++m_updates == 3)
        {
            // In the test the gunner sits at x 1400, in the 640-wide leaf column 1280 to 1920.
            // This shot starts at 2100 (column 1920 to 2560) and its step of 700 carries it to
            // 2800 (column 2560 to 3200).
            auto* ahead = new Probe(m_pShotLog, GetX() + 700, GetY());
            ahead->m_stepX = 700;
            m_pLevel->AddObject(ahead, Level::PROJECTILES);
            // Starts at 700 (column 640 to 1280, already visited) and moves one unit to 701.
            auto* behind = new Probe(m_pShotLog, GetX() - 700, GetY());
            behind->m_stepX = 1;
            m_pLevel->AddObject(behind, Level::PROJECTILES);
        }
        return Probe::Update(p_dt);
    }
    ProbeLog* m_pShotLog;
    Level* m_pLevel;
    int m_updates = 0;
};

class LevelTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // 160 by 160 is the largest side tested, so every Build reads within this buffer.
        m_tiles.assign(160 * 160, 0);
        m_player = new Probe(&m_playerLog, 0, 0);
    }
    void TearDown() override
    {
        // The level goes first. The player's ship is deleted here because the level does not
        // delete it.
        m_level.reset();
        delete m_player;
        WorldFixture::TearDown();
    }
    bool Build(uint16_t p_side, const char* p_tileSet = nullptr)
    {
        const std::string tiles = WriteTiles(1);
        // 1024 by 768 is the screen size handed to the level.
        return m_level->BuildWorld(p_tileSet ? p_tileSet : tiles.c_str(), p_side, m_tiles.data(), &m_camera, m_player,
                                   1024, 768);
    }

    std::unique_ptr<Level> m_level = std::make_unique<Level>();
    Camera m_camera;
    std::vector<uint16_t> m_tiles;
    ProbeLog m_playerLog;
    Probe* m_player = nullptr;
};

TEST_F(LevelTest, WorldSizeBoundsAndGridFollowTheSide)
{
    ASSERT_TRUE(Build(40));
    // 5120 = 40 tiles times 128 units a tile.
    EXPECT_EQ(m_level->GetRoot()->GetRight(), 5120);
    // 64 cells is an 8 by 8 grid, so each leaf is 640 units a side.
    EXPECT_EQ(m_level->GetSectorGrid()->GetCellCount(), 64);
    // The bounds lie 640 either side of the world's centre at 2560.
    EXPECT_EQ(m_level->GetLeft(), 1920);
    EXPECT_EQ(m_level->GetTop(), 1920);
    EXPECT_EQ(m_level->GetRight(), 3200);
    EXPECT_EQ(m_level->GetBottom(), 3200);
    EXPECT_EQ(m_level->GetStarField(), nullptr);
    EXPECT_EQ(g_currentLevel, m_level.get());

    ASSERT_TRUE(Build(160));
    // At side 160 the grid is 32 by 32, with each cell again 640 units (20480 / 32).
    EXPECT_EQ(m_level->GetSectorGrid()->GetCellCount(), 32 * 32);
    EXPECT_EQ(m_level->GetRoot()->GetRight(), 20480);

    struct Depth
    {
        uint16_t side;
        int depth;
    };
    // Each doubling of the side adds one level of depth. Side 5 still gets a depth of 1 even
    // though it cannot be built.
    for (const Depth& d : {Depth{10, 2}, Depth{20, 3}, Depth{40, 4}, Depth{80, 5}, Depth{160, 6}, Depth{5, 1}})
        EXPECT_EQ(Level::DepthFor(d.side), d.depth) << d.side;
}

TEST_F(LevelTest, UnsupportedSidesBuildNothing)
{
    for (uint16_t side : {0, 1, 5, 15, 30, 50, 100, 320, 65535})
    {
        EXPECT_FALSE(Build(side)) << side;
        EXPECT_EQ(m_level->GetRoot(), nullptr) << side;
    }
    // Nor do tile bitmaps without a size.
    EXPECT_FALSE(m_level->BuildWorld("Art\\none000.bmp", 10, m_tiles.data(), &m_camera, m_player, 1024, 768));
    EXPECT_EQ(m_level->GetRoot(), nullptr);
}

TEST_F(LevelTest, OnlyTheExactStarTileGetsTheStarField)
{
    WriteBitmap("Art/startile000.bmp", 128, 128);
    ASSERT_TRUE(Build(10, "Art\\startile000.bmp"));
    ASSERT_NE(m_level->GetStarField(), nullptr);
    EXPECT_EQ(m_level->GetStarField()->GetCount(), 2000);
    EXPECT_EQ(m_level->GetStarField()->GetRadius(), 796);

    // Same file with a lower-case folder: the star-tile match is exact and case-sensitive, so no
    // star field.
    ASSERT_TRUE(Build(10, "art\\startile000.bmp"));
    EXPECT_EQ(m_level->GetStarField(), nullptr);
}

TEST_F(LevelTest, ObjectsAddedDuringTheUpdateMoveOnceInTheirFirstFrame)
{
    ASSERT_TRUE(Build(40));
    ProbeLog& gunnerLog = NewLog();
    ProbeLog& shotLog = NewLog();
    m_level->AddObject(new Gunner(&gunnerLog, &shotLog, m_level.get(), 1400, 700), Level::SHIPS);

    // The gunner fires in the third frame. Each shot is updated once in that frame, even the one
    // moving into a leaf the tree has not yet visited.
    for (int frame = 0; frame < 3; ++frame)
        m_level->Update(0.01f);
    EXPECT_EQ(gunnerLog.m_updates, 3);
    EXPECT_EQ(shotLog.m_updates, 2); // each shot once
    // Both moved in their first frame and sit in the tree for the next.
    auto firstShotAt = [this](int p_x, int p_y) -> const Entity* {
        const SectorGrid* grid = m_level->GetSectorGrid();
        for (int i = 0; i < grid->GetCellCount(); ++i)
        {
            const QuadNode* leaf = grid->GetCell(i);
            if (leaf->GetLeft() <= p_x && p_x <= leaf->GetRight() && leaf->GetTop() <= p_y && p_y <= leaf->GetBottom())
                return leaf->GetList(Level::PROJECTILES);
        }
        return nullptr;
    };
    const Entity* ahead = firstShotAt(2800, 700);
    ASSERT_NE(ahead, nullptr);
    EXPECT_DOUBLE_EQ(ahead->GetX(), 2800);
    const Entity* behind = firstShotAt(701, 700);
    ASSERT_NE(behind, nullptr);
    EXPECT_DOUBLE_EQ(behind->GetX(), 701);

    // In the fourth frame both shots and the gunner each update once more.
    m_level->Update(0.01f);
    EXPECT_EQ(shotLog.m_updates, 4);
    EXPECT_EQ(gunnerLog.m_updates, 4);
}

TEST_F(LevelTest, ObjectsAddedBetweenFramesWaitForTheNextFrame)
{
    ASSERT_TRUE(Build(40));
    m_level->Update(0.01f);
    m_level->Update(0.01f);
    ProbeLog& log = NewLog();
    Probe* shot = new Probe(&log, 2100, 2100);
    // Starts in the 1920 to 2560 column and steps into the next one. An update per leaf it passes
    // through would count two.
    shot->m_stepX = 700; // crosses into a leaf visited later
    m_level->AddObject(shot, Level::PROJECTILES);
    m_level->Update(0.01f);
    EXPECT_EQ(log.m_updates, 1);
    m_level->AddObject(nullptr, Level::SHIPS); // ignored
}

// The level hands what it takes its player's ship: a friendly beam fired
// from anywhere keeps to that ship from its first frame.
TEST_F(LevelTest, AFriendlyBeamItTakesFollowsItsPlayersShip)
{
    ASSERT_TRUE(Build(40));
    PhysicalDesc elsewhere;
    elsewhere.SetPosition(50.0, 50.0);
    auto* beam = new LaserBeam;
    beam->SetDamage(10, Entity::FRIENDLY);
    // The beam is launched from an unrelated description at (50, 50), yet after one update it sits
    // 16 units along x from the player's ship.
    beam->Launch(&elsewhere, 16, 0);
    m_level->AddObject(beam, Level::PROJECTILES);
    m_level->Update(0.01f);
    EXPECT_NEAR(beam->GetX(), m_player->GetX() + 16.0, 1e-9);
    EXPECT_NEAR(beam->GetY(), m_player->GetY(), 1e-9);
}

TEST_F(LevelTest, ObjectsOutsideTheWorldGoWithTheLevel)
{
    ASSERT_TRUE(Build(10));
    ProbeLog& log = NewLog();
    // The first lies left of the world and the second far below it. The third is filed under list
    // 1 by number.
    m_level->AddObject(new Probe(&log, -50, 100), Level::STATICS);
    m_level->AddObject(new Probe(&log, 100, 99999), Level::SHIPS);
    m_level->AddObject(new Probe(&log, 100, 100), 1);
    m_level->Update(0.01f);
    // None of the three is updated, yet the level deletes all three when it goes, and it never
    // deletes the player's ship.
    EXPECT_EQ(log.m_updates, 0); // kept, not played
    EXPECT_EQ(log.m_deleted, 0);
    m_level.reset();
    EXPECT_EQ(log.m_deleted, 3);
    EXPECT_EQ(m_playerLog.m_deleted, 0);
}

TEST_F(LevelTest, TheBrainsForgetALevelThatIsGone)
{
    ASSERT_TRUE(Build(10));
    EXPECT_EQ(g_currentLevel, m_level.get());
    {
        // Building and destroying an unrelated level must not clear the global pointer.
        const Level other;
    }
    EXPECT_EQ(g_currentLevel, m_level.get()) << "another level's end changes nothing";
    m_level.reset();
    EXPECT_EQ(g_currentLevel, nullptr);
}

TEST_F(LevelTest, CountsAndClock)
{
    ASSERT_TRUE(Build(10));
    m_level->SetEnemiesLoaded(4);
    // After one decrement from 4 loaded: 3 left and 1 kill. Five more give -2 left and 6 kills.
    m_level->DecrementHostiles();
    EXPECT_EQ(m_level->GetHostilesLeft(), 3);
    EXPECT_EQ(m_level->GetKills(), 1);
    // Spawned ships dying push the count below zero.
    for (int i = 0; i < 5; ++i)
        m_level->DecrementHostiles();
    EXPECT_EQ(m_level->GetHostilesLeft(), -2);
    EXPECT_EQ(m_level->GetKills(), 6);
    m_level->Update(0.25f);
    m_level->Update(0.5f);
    // The clock is the sum of the frame times: 0.25 + 0.5.
    EXPECT_DOUBLE_EQ(m_level->GetClock(), 0.75);
}

TEST_F(LevelTest, BoundsSteerThePlayerBackClockwiseAlongTheEdges)
{
    ASSERT_TRUE(Build(40)); // bounds 1920 to 3200
    PhysicalDesc* physics = m_player->GetPhysicalDesc();
    struct Case
    {
        double x;
        double y;
        double heading; // moving at speed 100
        int expected;
    };
    const Case cases[] = {
        {2500, 2500, 0, Level::INSIDE},
        {1900, 2500, 0, Level::INSIDE},               // (1932, 2532) is inside
        {1000, 2500, 0, Level::TURN_CLOCKWISE},       // beyond the left edge, moving up
        {1000, 2500, 180, Level::TURN_ANTICLOCKWISE}, // moving down
        {2500, 1000, 90, Level::TURN_CLOCKWISE},      // beyond the top, moving right
        {4000, 2500, 180, Level::TURN_CLOCKWISE},     // beyond the right, moving down
        {2500, 4000, 270, Level::TURN_CLOCKWISE},     // beyond the bottom, moving left
        {2500, 4000, 90, Level::TURN_ANTICLOCKWISE},
    };
    for (const Case& c : cases)
    {
        physics->SetPosition(c.x, c.y);
        physics->SetHeading(c.heading);
        physics->SetSpeed(100);
        // Updating with zero time refreshes the description from its heading and speed before the
        // bounds check.
        physics->Update(0.0f);
        EXPECT_EQ(m_level->CheckBounds(m_player->GetX(), m_player->GetY()), c.expected) << c.x << ", " << c.y;
    }

    // A 20-tile level has no inside at all.
    ASSERT_TRUE(Build(20));
    EXPECT_EQ(m_level->GetRight(), 640);
    EXPECT_NE(m_level->CheckBounds(1000, 1000), Level::INSIDE);
}
} // namespace
