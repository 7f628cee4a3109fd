#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "engine/draw/PhysicalDesc.h"
#include "world/space/Camera.h"
#include "world/space/Level.h"
#include "world/space/Projectile.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"
#include "world/space/animation.h"

namespace
{
// A projectile that logs its deletion; a 4 x 4 box centred on its position.
class Shot : public Projectile
{
public:
    Shot(ProbeLog* p_log, double p_x, double p_y, uint8_t p_faction, uint8_t p_type, uint32_t p_damage) : m_pLog(p_log)
    {
        InitPhysics();
        m_pPhysicalDesc->SetBox(4, 4, -2, -2);
        m_pPhysicalDesc->SetPosition(p_x, p_y);
        m_pPhysicalDesc->Update(0.0f);
        SetFaction(p_faction);
        SetType(p_type);
        SetDamage(p_damage);
    }
    ~Shot() override { ++m_pLog->m_deleted; }

private:
    ProbeLog* m_pLog;
};

// A 20 x 20 level of 128-unit tiles (2560 units, 4 x 4 leaves of 640); the
// collision pass runs on its grid directly, without the objects moving.
class CollisionTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        std::vector<uint16_t> tiles(20 * 20, 0);
        ASSERT_TRUE(m_level.BuildWorld(WriteTiles(1).c_str(), 20, tiles.data(), &m_camera, nullptr, 1024, 768));
        m_grid = m_level.GetSectorGrid();
    }

    void TearDown() override
    {
        m_level.Unload();
        WorldFixture::TearDown();
    }

    // A ship: a 20 x 20 box centred on (p_x, p_y), placed by an update.
    Probe* Ship(ProbeLog& p_log, double p_x, double p_y, uint8_t p_faction)
    {
        auto* ship = new Probe(&p_log, p_x, p_y);
        ship->GetPhysicalDesc()->Update(0.0f);
        ship->SetFaction(p_faction);
        m_level.AddObject(ship, QuadNode::SHIPS);
        return ship;
    }

    Shot* Fire(ProbeLog& p_log, double p_x, double p_y, uint8_t p_faction, uint8_t p_type = 0, uint32_t p_damage = 10)
    {
        auto* shot = new Shot(&p_log, p_x, p_y, p_faction, p_type, p_damage);
        m_level.AddObject(shot, QuadNode::PROJECTILES);
        return shot;
    }

    Level m_level;
    Camera m_camera;
    SectorGrid* m_grid = nullptr;
};

TEST_F(CollisionTest, CellsHoldLeavesInTwoByTwoBlocks)
{
    ASSERT_EQ(m_grid->GetCellCount(), 16);
    // With 4 x 4 leaves, cell (row, column) happens to hold the leaf at that
    // place of the world: each group of four leaves in quadtree order fills
    // the next 2 x 2 block, and at this size the groups are the quadrants.
    // On larger grids the cell order is not the world's (see SectorGrid).
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            const QuadNode* cell = m_grid->GetCell(row * 4 + column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->GetLeft(), column * 640) << row << ", " << column;
            EXPECT_EQ(cell->GetTop(), row * 640) << row << ", " << column;
        }
    }
    EXPECT_EQ(m_grid->GetCell(16), nullptr);
    EXPECT_EQ(m_grid->GetCell(-1), nullptr);
}

TEST_F(CollisionTest, HitsDependOnFactionAndType)
{
    struct Case
    {
        uint8_t shipFaction;
        uint8_t shotFaction;
        uint8_t type;
        uint32_t damage;
        bool spent;
    };
    const Case cases[] = {
        {Entity::ENEMY, Entity::FRIENDLY, 0, 10, true}, // bullet
        {Entity::FRIENDLY, Entity::ENEMY, 1, 10, true}, // missile
        {Entity::ENEMY, Entity::FRIENDLY, Projectile::TYPE_BEAM, 10, false},
        {Entity::ENEMY, Entity::FRIENDLY, Projectile::TYPE_BOMB, 10, false},
        {Entity::ENEMY, Entity::ENEMY, 0, 0, false}, // enemies never hit enemies
        {Entity::FRIENDLY, Entity::FRIENDLY, 0, 0, false},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        ProbeLog& shipLog = NewLog();
        ProbeLog& shotLog = NewLog();
        // Each case in a leaf of its own.
        const double x = 100 + 640 * (index % 4);
        const double y = 100 + 640 * (index / 4);
        ++index;
        Ship(shipLog, x, y, c.shipFaction);
        Fire(shotLog, x + 3, y + 3, c.shotFaction, c.type);
        m_grid->CheckCollisions();
        EXPECT_EQ(shipLog.m_damage, c.damage) << index;
        EXPECT_EQ(shotLog.m_deleted, c.spent ? 1 : 0) << index;
        // Beams and bombs hit again in the next pass.
        m_grid->CheckCollisions();
        if (c.damage > 0 && !c.spent)
        {
            EXPECT_EQ(shipLog.m_damage, 2 * c.damage) << index;
        }
    }
}

TEST_F(CollisionTest, OnlyCornersStrictlyInsideHit)
{
    // The ship spans 90 to 110; shot corners at 108 to 112 lie across its
    // edge (108 inside): a hit. Corners exactly on the edge are not.
    ProbeLog& shipLog = NewLog();
    ProbeLog& shotLog = NewLog();
    Ship(shipLog, 100, 100, Entity::ENEMY);
    Fire(shotLog, 110, 100, Entity::FRIENDLY);
    m_grid->CheckCollisions();
    EXPECT_EQ(shipLog.m_damage, 10u);

    ProbeLog& edgeShip = NewLog();
    ProbeLog& edgeShot = NewLog();
    Ship(edgeShip, 700, 100, Entity::ENEMY);   // spans 690 to 710
    Fire(edgeShot, 712, 92, Entity::FRIENDLY); // corners at 710 to 714, 90 to 94
    m_grid->CheckCollisions();
    EXPECT_EQ(edgeShip.m_damage, 0u);
    EXPECT_EQ(edgeShot.m_deleted, 0);
}

TEST_F(CollisionTest, BulletHitsOneShipBeamHitsAll)
{
    ProbeLog& first = NewLog();
    ProbeLog& second = NewLog();
    ProbeLog& bullets = NewLog();
    Ship(first, 300, 300, Entity::ENEMY);
    Ship(second, 302, 302, Entity::ENEMY);
    Fire(bullets, 301, 301, Entity::FRIENDLY);
    m_grid->CheckCollisions();
    EXPECT_EQ(first.m_damage + second.m_damage, 10u);
    EXPECT_EQ(bullets.m_deleted, 1);

    ProbeLog& beams = NewLog();
    Fire(beams, 301, 301, Entity::FRIENDLY, Projectile::TYPE_BEAM, 7);
    m_grid->CheckCollisions();
    EXPECT_EQ(first.m_damage + second.m_damage, 24u);
    EXPECT_EQ(beams.m_deleted, 0);
}

TEST_F(CollisionTest, SpentProjectilesLeaveTheListWhileItIsWalked)
{
    // Newest first: the list reads far, inner, head. The head is spent first
    // (the walk restarts at the new head), then one in the middle.
    ProbeLog& shipLog = NewLog();
    ProbeLog& shots = NewLog();
    Ship(shipLog, 200, 200, Entity::ENEMY);
    Fire(shots, 600, 600, Entity::FRIENDLY); // misses
    Fire(shots, 201, 199, Entity::FRIENDLY);
    Fire(shots, 600, 100, Entity::FRIENDLY); // misses
    Fire(shots, 199, 201, Entity::FRIENDLY);
    m_grid->CheckCollisions();
    EXPECT_EQ(shipLog.m_damage, 20u);
    EXPECT_EQ(shots.m_deleted, 2);
    int left = 0;
    for (const Entity* o = m_grid->GetCell(0)->GetList(QuadNode::PROJECTILES); o;
         o = static_cast<const Entity*>(o->GetNext()))
        ++left;
    EXPECT_EQ(left, 2);
}

// Shots of three sides in one leaf: each ship meets the shots of every other
// side in list order, and a shot spent on one ship is gone for the next.
TEST_F(CollisionTest, ShipsMeetOtherSidesShotsInListOrder)
{
    ProbeLog& log = NewLog();
    const Entity* middle = Ship(log, 300, 300, 1);
    const Entity* last = Ship(log, 301, 301, 2);
    for (uint8_t faction : {0, 2, 1, 0, 2, 1})
        Fire(log, 300, 300, faction, Projectile::TYPE_BEAM, 1);
    for (uint8_t faction : {2, 0, 1})
        Fire(log, 301, 300, faction);
    // The list as it stands before the pass (spent shots are deleted in it).
    struct Listed
    {
        const Entity* shot;
        uint8_t faction;
        bool outlasts;
    };
    std::vector<Listed> listed;
    for (const Entity* o = m_grid->GetCell(0)->GetList(QuadNode::PROJECTILES); o;
         o = static_cast<const Entity*>(o->GetNext()))
        listed.push_back({o, o->GetFaction(), static_cast<const Projectile*>(o)->OutlastsHits()});
    const std::vector<const Entity*> ships = m_grid->GetCell(0)->GetList(QuadNode::SHIPS) == last
                                                 ? std::vector<const Entity*>{last, middle}
                                                 : std::vector<const Entity*>{middle, last};

    std::vector<std::pair<const Entity*, const Entity*>> hits;
    m_grid->SetHitListener(
        [&](const Entity& p_ship, const Projectile& p_shot) { hits.emplace_back(&p_ship, &p_shot); });
    m_grid->CheckCollisions();

    // What a walk of the whole list per ship, skipping its own side, gives.
    std::vector<std::pair<const Entity*, const Entity*>> expected;
    std::vector<const Entity*> spent;
    for (const Entity* ship : ships)
        for (const Listed& entry : listed)
        {
            if (entry.faction == ship->GetFaction() || std::find(spent.begin(), spent.end(), entry.shot) != spent.end())
                continue;
            expected.emplace_back(ship, entry.shot);
            if (!entry.outlasts)
                spent.push_back(entry.shot);
        }
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(hits.size(), 11u);
}

TEST_F(CollisionTest, PairsAcrossALeafBorderDoNotCollide)
{
    // The ship's box reaches into the next leaf, where the shot lies.
    ProbeLog& shipLog = NewLog();
    ProbeLog& shotLog = NewLog();
    Ship(shipLog, 635, 100, Entity::ENEMY);
    Fire(shotLog, 641, 100, Entity::FRIENDLY);
    m_grid->CheckCollisions();
    EXPECT_EQ(shipLog.m_damage, 0u);
    EXPECT_EQ(shotLog.m_deleted, 0);
}

TEST_F(CollisionTest, ExplosionsSwallowShotsWithoutDamage)
{
    std::unique_ptr<Animation> explosion = Animation::MakeExplosion(400, 400, 0);
    explosion->GetPhysicalDesc()->SetBox(30, 30, -15, -15);
    explosion->GetPhysicalDesc()->Update(0.0f);
    m_level.AddObject(explosion.release(), QuadNode::SHIPS);
    ProbeLog& shots = NewLog();
    Fire(shots, 401, 401, Entity::ENEMY);
    Fire(shots, 402, 402, Entity::FRIENDLY); // the explosion's own side
    m_grid->CheckCollisions();
    EXPECT_EQ(shots.m_deleted, 1);
}

TEST_F(CollisionTest, UnplacedShapesMatchNothing)
{
    // A ship around the origin, and a shot whose shape was set but never
    // placed: its stored corners are not where the shot is, and must not hit.
    ProbeLog& shipLog = NewLog();
    ProbeLog& shotLog = NewLog();
    Ship(shipLog, 0, 0, Entity::ENEMY);
    auto* shot = new Shot(&shotLog, 300, 300, Entity::FRIENDLY, 0, 10);
    const PhysicalDesc::Triangle around[1] = {{{{-5, -5}, {5, -5}, {0, 5}}}};
    shot->GetPhysicalDesc()->SetTriangles(around, 1);
    shot->GetPhysicalDesc()->SetPosition(2, 2);
    m_level.AddObject(shot, QuadNode::PROJECTILES);
    m_grid->CheckCollisions();
    EXPECT_EQ(shipLog.m_damage, 0u);
    EXPECT_FALSE(TrianglesOverlap(m_grid->GetCell(0)->GetList(QuadNode::SHIPS), shot));

    // Once placed it hits.
    shot->GetPhysicalDesc()->Update(0.0f);
    EXPECT_TRUE(TrianglesOverlap(m_grid->GetCell(0)->GetList(QuadNode::SHIPS), shot));
    m_grid->CheckCollisions();
    EXPECT_EQ(shipLog.m_damage, 10u);
}

// Two plain entities with one placed triangle each.
struct Touching
{
    Touching(const PhysicalDesc::Triangle& p_a, const PhysicalDesc::Triangle& p_b)
    {
        for (auto [entity, triangle] : {std::pair{&a, &p_a}, std::pair{&b, &p_b}})
        {
            entity->InitPhysics();
            entity->GetPhysicalDesc()->SetTriangles(triangle, 1);
            entity->GetPhysicalDesc()->Update(0.0f);
        }
    }
    Entity a;
    Entity b;
};

TEST(TrianglesOverlap, CornersCountEitherWayButCrossingEdgesDoNot)
{
    using T = PhysicalDesc::Triangle;
    const T big = {{{0, 0}, {100, 0}, {0, 100}}};
    const T cornerIn = {{{10, 10}, {200, 10}, {200, 200}}}; // one corner inside big
    Touching first(big, cornerIn);
    EXPECT_TRUE(TrianglesOverlap(&first.a, &first.b));
    Touching second(cornerIn, big); // the corner found in the second pass
    EXPECT_TRUE(TrianglesOverlap(&second.a, &second.b));

    // A star of David: edges cross, no corner inside the other.
    const T up = {{{50, 0}, {100, 86}, {0, 86}}};
    const T down = {{{50, 115}, {0, 29}, {100, 29}}};
    Touching star(up, down);
    EXPECT_FALSE(TrianglesOverlap(&star.a, &star.b));
    EXPECT_FALSE(TrianglesOverlap(&star.a, nullptr));
}
} // namespace
