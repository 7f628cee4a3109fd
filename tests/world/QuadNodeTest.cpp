#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/TileSet.h"
#include "world/space/Camera.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/space/PlayState.h"
#include "world/space/QuadNode.h"

namespace
{
// A 40 x 40 level of 128-unit tiles: 5120 units a side, 8 x 8 leaves of 640.
class QuadNodeTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        g_defeated = 0;
        m_tiles.assign(40 * 40, 1);
        m_player = new Probe(&m_playerLog, 0, 0);
        ASSERT_TRUE(m_level.BuildWorld(WriteTiles(3).c_str(), 40, m_tiles.data(), &m_camera, m_player, 1024, 768));
        m_root = m_level.GetRoot();
    }

    void TearDown() override
    {
        m_level.Unload();
        delete m_player;
        g_defeated = 0;
        g_mission.ClearNames();
        WorldFixture::TearDown();
    }

    // The leaf whose rectangle holds the point.
    QuadNode* LeafAt(int p_x, int p_y)
    {
        QuadNode* node = m_root;
        while (!node->IsLeaf())
        {
            for (int k = 0; k < 4; ++k)
            {
                QuadNode* child = node->GetChild(k);
                if (child->GetLeft() <= p_x && p_x <= child->GetRight() && child->GetTop() <= p_y &&
                    p_y <= child->GetBottom())
                {
                    node = child;
                    break;
                }
            }
        }
        return node;
    }

    static bool InList(const QuadNode* p_leaf, int p_kind, const Entity* p_object)
    {
        for (const Entity* o = p_leaf->GetList(p_kind); o; o = static_cast<const Entity*>(o->GetNext()))
            if (o == p_object)
                return true;
        return false;
    }

    Probe* Add(ProbeLog* p_log, double p_x, double p_y, int p_kind = QuadNode::SHIPS)
    {
        auto* probe = new Probe(p_log, p_x, p_y);
        m_level.AddObject(probe, p_kind);
        return probe;
    }

    Level m_level;
    Camera m_camera;
    std::vector<uint16_t> m_tiles;
    ProbeLog m_playerLog;
    Probe* m_player = nullptr;
    QuadNode* m_root = nullptr;
};

TEST_F(QuadNodeTest, LeavesPartitionTheWorldInclusively)
{
    EXPECT_EQ(m_root->GetRight(), 5120);
    EXPECT_EQ(m_root->GetBottom(), 5120);
    EXPECT_EQ(Level::DepthFor(40), 4);

    // Leaves are 640 wide; the last of a row takes the root's inclusive edge.
    const QuadNode* first = LeafAt(0, 0);
    EXPECT_EQ(first->GetRight() - first->GetLeft() + 1, 640);
    const QuadNode* last = LeafAt(5120, 5120);
    EXPECT_EQ(last->GetLeft(), 4480);
    EXPECT_EQ(last->GetRight() - last->GetLeft() + 1, 641);
    EXPECT_EQ(last->GetLevel(), 4);

    // Children ids follow 4 x parent + k; a point on the middle goes right and down.
    EXPECT_EQ(m_root->GetChild(3)->GetId(), 7);
    EXPECT_EQ(m_root->GetChild(3)->GetLeft(), 2560);
    EXPECT_EQ(m_root->GetChild(0)->GetRight(), 2559);
    EXPECT_EQ(LeafAt(2560, 100)->GetLeft(), 2560);
}

TEST_F(QuadNodeTest, TileStreamFillsLeavesInQuadtreeOrder)
{
    // A 10 x 10 level: four leaves, 25 values each in child order, row after row.
    m_level.Unload();
    std::vector<uint16_t> values(100);
    for (int i = 0; i < 100; ++i)
        values[i] = static_cast<uint16_t>(i % 3);
    values[25 + 7] = 2;    // top-right leaf, column 2, row 1
    values[75 + 24] = 500; // past the set of 200: tile 0
    values[50] = 0xFFFF;
    ASSERT_TRUE(m_level.BuildWorld("Art\\tiles\\tile000.bmp", 10, values.data(), &m_camera, nullptr, 1024, 768));
    QuadNode* root = m_level.GetRoot();
    const QuadNode* topRight = root->GetChild(1);
    EXPECT_EQ(topRight->GetLeft(), 640);
    EXPECT_EQ(topRight->GetTop(), 0);
    EXPECT_EQ(topRight->GetTile(2, 1), 2);
    EXPECT_EQ(topRight->GetTile(1, 0), values[25 + 1]);
    EXPECT_EQ(root->GetChild(3)->GetTile(4, 4), 0);
    EXPECT_EQ(root->GetChild(2)->GetTile(0, 0), 0);
    EXPECT_EQ(root->GetChild(2)->GetTile(1, 0), values[51]);
    EXPECT_EQ(root->GetChild(0)->GetTile(4, 2), values[14]);
}

TEST_F(QuadNodeTest, InsertionPlacesByTruncatedPosition)
{
    struct Case
    {
        double x;
        double y;
        int kind;
        bool placed;
    };
    const Case cases[] = {
        {-0.5, 100, QuadNode::SHIPS, true},  // truncates to 0: inside
        {-1.0, 100, QuadNode::SHIPS, false}, // outside the world
        {5120.9, 5120.9, QuadNode::PROJECTILES, true},
        {5121, 10, QuadNode::STATICS, false},
        {300, 300, 1, false}, // kind 1 is never stored
    };
    ProbeLog& log = NewLog();
    for (const Case& c : cases)
    {
        Probe* probe = Add(&log, c.x, c.y, c.kind);
        const int x = static_cast<int>(c.x);
        const int y = static_cast<int>(c.y);
        const bool listed = (x >= 0 && y >= 0 && x <= 5120 && y <= 5120) && InList(LeafAt(x, y), c.kind, probe);
        EXPECT_EQ(listed, c.placed) << c.x << ", " << c.y << " kind " << c.kind;
        EXPECT_EQ(probe->IsOutside(), !c.placed);
    }
    // Objects placed nowhere stay the level's and go with it.
    int kept = 0;
    for (const Entity* o = m_level.GetOutsideList(); o; o = static_cast<const Entity*>(o->GetNext()))
        ++kept;
    EXPECT_EQ(kept, 3);
}

TEST_F(QuadNodeTest, MoversChangeLeavesAndAreUpdatedOncePerFrame)
{
    ProbeLog& log = NewLog();
    Probe* mover = Add(&log, 630, 100);
    mover->m_stepX = 20; // into the next leaf, visited later in the same frame
    Probe* shot = Add(&log, 1270, 100, QuadNode::PROJECTILES);
    shot->m_stepX = -20; // back into a leaf already visited

    m_level.Update(0.01f);
    EXPECT_EQ(log.m_updates, 2);
    EXPECT_TRUE(InList(LeafAt(650, 100), QuadNode::SHIPS, mover));
    EXPECT_FALSE(InList(LeafAt(630, 100), QuadNode::SHIPS, mover));
    EXPECT_TRUE(InList(LeafAt(1250, 100), QuadNode::PROJECTILES, shot));

    m_level.Update(0.01f);
    EXPECT_EQ(log.m_updates, 4);
}

TEST_F(QuadNodeTest, DeadAndDepartedObjectsAreDeleted)
{
    m_level.SetEnemiesLoaded(3);
    ProbeLog& dying = NewLog();
    ProbeLog& leaving = NewLog();
    ProbeLog& shotLog = NewLog();
    ProbeLog& staticLog = NewLog();
    Probe* hostile = Add(&dying, 1000, 1000);
    hostile->m_hostile = true;
    hostile->m_dieOnUpdate = true;
    Probe* escaping = Add(&leaving, 5110, 1000);
    escaping->m_hostile = true;
    escaping->m_stepX = 20;
    Probe* shot = Add(&shotLog, 1200, 1200, QuadNode::PROJECTILES);
    shot->m_dieOnUpdate = true;
    Probe* still = Add(&staticLog, 1500, 1500, QuadNode::STATICS);
    still->m_stepX = 700;
    still->m_dieOnUpdate = true;

    m_level.Update(0.01f);
    EXPECT_EQ(dying.m_deleted, 1);
    EXPECT_EQ(leaving.m_deleted, 1);
    EXPECT_EQ(shotLog.m_deleted, 1);
    // Only the hostile that died lowers the count; the one that flew out does not.
    EXPECT_EQ(m_level.GetHostilesLeft(), 2);
    EXPECT_EQ(m_level.GetKills(), 1);
    // A static object never changes leaves and never dies during play.
    EXPECT_EQ(staticLog.m_deleted, 0);
    EXPECT_TRUE(InList(LeafAt(1500, 1500), QuadNode::STATICS, still));
    m_level.Update(0.01f);
    EXPECT_EQ(staticLog.m_updates, 2);
}

TEST_F(QuadNodeTest, PlayerShipIsNeverDeletedByTheTree)
{
    // Placed inside the top-left corner of the bounds.
    EXPECT_DOUBLE_EQ(m_player->GetX(), 2020);
    EXPECT_DOUBLE_EQ(m_player->GetY(), 2020);
    EXPECT_TRUE(InList(LeafAt(2020, 2020), QuadNode::SHIPS, m_player));

    // Out of the world it stays in its last leaf and keeps being updated.
    m_player->GetPhysicalDesc()->SetPosition(2540, 5110);
    m_level.Update(0.01f);
    const QuadNode* edge = LeafAt(2540, 5110);
    ASSERT_TRUE(InList(edge, QuadNode::SHIPS, m_player));
    m_player->m_stepY = 30;
    m_level.Update(0.01f);
    m_level.Update(0.01f);
    EXPECT_GT(m_player->GetY(), 5120);
    EXPECT_TRUE(InList(edge, QuadNode::SHIPS, m_player));
    EXPECT_EQ(m_playerLog.m_updates, 3);

    // Dead, it stays too: defeat is flagged and its name gone, every frame.
    m_player->m_stepY = -100;
    m_player->SetDead(true);
    m_player->EnterName("player", g_mission.GetRegistry());
    m_level.Update(0.01f);
    EXPECT_EQ(g_defeated, 1);
    EXPECT_EQ(g_mission.GetRegistry()["player"], nullptr);
    EXPECT_EQ(m_playerLog.m_deleted, 0);
    g_mission.GetRegistry()["player"] = m_player;
    m_level.Update(0.01f);
    EXPECT_EQ(g_mission.GetRegistry()["player"], nullptr);

    // Unloading takes it out without deleting it, ready for the next level.
    m_level.Unload();
    EXPECT_EQ(m_playerLog.m_deleted, 0);
    EXPECT_EQ(m_player->GetStamp(), 0);
    EXPECT_EQ(m_player->GetNext(), nullptr);
    EXPECT_EQ(m_player->GetPrev(), nullptr);
}

TEST_F(QuadNodeTest, PlayerPlacedOutsideTheWorldJoinsTheNearestLeaf)
{
    // A 10 x 10 world ends at 1280, short of the player's start at 2020.
    m_level.Unload();
    ASSERT_TRUE(m_level.BuildWorld("Art\\tiles\\tile000.bmp", 10, m_tiles.data(), &m_camera, m_player, 1024, 768));
    m_root = m_level.GetRoot();
    EXPECT_TRUE(InList(LeafAt(1280, 1280), QuadNode::SHIPS, m_player));
    EXPECT_EQ(m_level.GetOutsideList(), nullptr);
    m_level.Update(0.01f);
    EXPECT_EQ(m_playerLog.m_updates, 1);
}

TEST_F(QuadNodeTest, OnlyLeavesNearTheCameraAreDrawn)
{
    ProbeLog& nearLog = NewLog();
    ProbeLog& farLog = NewLog();
    ProbeLog& staticLog = NewLog();
    Add(&nearLog, 2100, 2100);
    Add(&farLog, 4900, 4900);
    Add(&staticLog, 2200, 2200, QuadNode::STATICS);

    m_camera.Follow(m_player);
    m_camera.Apply();
    m_root->DrawObjects();
    EXPECT_EQ(nearLog.m_draws, 1);
    EXPECT_EQ(staticLog.m_draws, 1);
    EXPECT_EQ(farLog.m_draws, 0);
    EXPECT_EQ(m_playerLog.m_draws, 1);

    // While the mission is lost nothing of the world is drawn.
    g_defeated = 1;
    m_root->DrawObjects();
    EXPECT_EQ(nearLog.m_draws, 1);
}

TEST_F(QuadNodeTest, VisibilityTestsCornersBothWays)
{
    // A camera rectangle inside one leaf touches none of its corners, but
    // holds a corner of it: visible by the second test.
    m_camera.Follow(m_player);
    m_camera.Apply();
    const Camera::Rect& view = m_camera.GetVisible();
    EXPECT_EQ(view.m_right - view.m_left, 2 * Camera::CULL_HALF_SIZE);
    EXPECT_EQ(Camera::CULL_HALF_SIZE, 768);

    const QuadNode* holding = LeafAt(view.m_left, view.m_top);
    EXPECT_TRUE(holding->ContainsCameraCorner());
    const QuadNode* inside = LeafAt(2020, 2020);
    EXPECT_TRUE(inside->OverlapsCamera() || inside->ContainsCameraCorner());
    const QuadNode* far = LeafAt(5000, 5000);
    EXPECT_FALSE(far->OverlapsCamera());
    EXPECT_FALSE(far->ContainsCameraCorner());
}

TEST_F(QuadNodeTest, SharedValuesBelongToOneTree)
{
    EXPECT_EQ(QuadNode::GetRoot(), m_root);
    EXPECT_EQ(QuadNode::GetTileWidth(), 128);
    ASSERT_NE(QuadNode::GetTileSet(), nullptr);
    EXPECT_EQ(QuadNode::GetTileSet()->GetCount(), Level::SERIES_TILES);
    m_level.Unload();
    EXPECT_EQ(QuadNode::GetRoot(), nullptr);
    EXPECT_EQ(QuadNode::GetTileSet(), nullptr);
    EXPECT_EQ(QuadNode::GetStamp(), 0);
}
} // namespace
