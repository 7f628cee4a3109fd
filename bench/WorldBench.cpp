#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/Picture.h"
#include "world/space/Projectile.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"

// The world's frame: one tree update and one collision pass over a 160 x 160
// level (20480 units a side, 32 x 32 leaves), against the same collisions
// found by testing every ship with every projectile. And the cost of making
// and dropping a level's worth of tile images.

namespace
{
constexpr int32_t WORLD = 160 * 128;
constexpr int32_t CELLS = 32;

// Ships fly circles of about 380 units, so they keep changing leaves but stay
// in the world; projectiles are beams of the other side, which outlast their
// hits, so every frame does the same work.
void Shape(Entity& p_object, double p_x, double p_y, double p_heading, uint32_t p_size)
{
    p_object.InitPhysics();
    PhysicalDesc* physics = p_object.GetPhysicalDesc();
    physics->SetBox(p_size, p_size, static_cast<int16_t>(-int(p_size) / 2), static_cast<int16_t>(-int(p_size) / 2));
    physics->SetPosition(p_x, p_y);
    physics->SetHeading(p_heading);
    physics->SetSpeed(200);
    physics->SetTurnRate(30);
    physics->Update(0.0f);
}

// A tree of p_depth over the world holding p_count moving objects, half
// ships and half projectiles, spread over its central quarter where the
// fighting is.
struct World
{
    World(int p_count, int32_t p_depth)
    {
        root.Build(nullptr, 1, 0, 0, WORLD, WORLD, p_depth);
        grid.Build(&root, p_depth == 1 ? 1 : CELLS);
        std::mt19937 random(1234);
        std::uniform_real_distribution<double> place(WORLD * 0.25, WORLD * 0.75);
        std::uniform_real_distribution<double> heading(0, 360);
        for (int i = 0; i < p_count; ++i)
        {
            const double x = place(random), y = place(random), h = heading(random);
            if (i % 2 == 0)
            {
                auto* ship = new Entity;
                Shape(*ship, x, y, h, 40);
                ship->SetFaction(Entity::ENEMY);
                root.Insert(ship, QuadNode::SHIPS);
            }
            else
            {
                auto* beam = new Projectile;
                Shape(*beam, x, y, h, 6);
                beam->SetFaction(Entity::FRIENDLY);
                beam->SetType(Projectile::TYPE_BEAM);
                beam->SetDamage(1);
                root.Insert(beam, QuadNode::PROJECTILES);
            }
        }
    }
    QuadNode root;
    SectorGrid grid;
};

constexpr float FRAME = 1.0f / 60.0f;

void BM_TreeUpdateAndCollisions(benchmark::State& p_state)
{
    World world(static_cast<int>(p_state.range(0)), 6);
    for (auto _ : p_state)
    {
        QuadNode::IncrementStamp();
        world.root.Update(FRAME);
        world.grid.CheckCollisions();
    }
    p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}
BENCHMARK(BM_TreeUpdateAndCollisions)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_LeafCollisions(benchmark::State& p_state)
{
    World world(static_cast<int>(p_state.range(0)), 6);
    for (auto _ : p_state)
    {
        world.grid.CheckCollisions();
    }
}
BENCHMARK(BM_LeafCollisions)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The baseline: one leaf holding everything, so the same pass tests every
// ship against every projectile.
void BM_AllPairsCollisions(benchmark::State& p_state)
{
    World world(static_cast<int>(p_state.range(0)), 1);
    for (auto _ : p_state)
    {
        world.grid.CheckCollisions();
    }
}
BENCHMARK(BM_AllPairsCollisions)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

constexpr int LEVEL_TILES = 160 * 160;

// Every tile image of a 160 x 160 level made, then dropped oldest first (the
// order in which the slowest unlink would walk the whole list each time).
void BM_TileImagesBuildAndDestroy(benchmark::State& p_state)
{
    for (auto _ : p_state)
    {
        auto tiles = std::make_unique<Picture[]>(LEVEL_TILES);
        for (int i = 0; i < LEVEL_TILES; ++i)
        {
            tiles[i].LoadImage("Art\\tile000.bmp");
        }
        tiles.reset();
    }
    p_state.SetItemsProcessed(p_state.iterations() * LEVEL_TILES);
}
BENCHMARK(BM_TileImagesBuildAndDestroy)->Unit(benchmark::kMillisecond);

// The baseline: the same list without back links, each leaving entry found by
// walking from the front, as images once left their list.
void BM_TileListUnlinkByWalking(benchmark::State& p_state)
{
    struct Entry
    {
        Entry* m_pNext;
    };
    std::vector<Entry> entries(LEVEL_TILES);
    for (auto _ : p_state)
    {
        Entry* head = nullptr;
        for (Entry& entry : entries)
        {
            entry.m_pNext = head;
            head = &entry;
        }
        for (Entry& entry : entries)
        {
            for (Entry** link = &head; *link; link = &(*link)->m_pNext)
            {
                if (*link == &entry)
                {
                    *link = entry.m_pNext;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(head);
    }
    p_state.SetItemsProcessed(p_state.iterations() * LEVEL_TILES);
}
BENCHMARK(BM_TileListUnlinkByWalking)->Unit(benchmark::kMillisecond);
} // namespace
