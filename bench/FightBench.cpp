#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "support/FightScene.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"

// The fight at scale: one world frame (brains, physics, tree, collisions) of
// a 160 x 160 level full of firing ships, in two shapes; the collision pass
// leaf by leaf; and, as its baseline, the same pair code run over every pair
// of a leaf with ships and a leaf with shots.

namespace
{
using Shape = FightScene::Shape;

// Every fight is timed at the same age: warmed up for two seconds, so that
// shots fly, then a fixed number of timed iterations, so that the age timed
// does not drift with the iteration count. Each repetition starts afresh.
constexpr int WARM_FRAMES = 120;
constexpr int TIMED_FRAMES = 30;
constexpr int TIMED_PASSES = 10;

Shape ShapeOf(const benchmark::State& p_state)
{
    return p_state.range(0) == 0 ? Shape::CROWDED : Shape::SPREAD;
}

std::unique_ptr<Level> WarmFight(FightScene& p_scene, const benchmark::State& p_state)
{
    std::unique_ptr<Level> level = p_scene.Start(ShapeOf(p_state), static_cast<int>(p_state.range(1)));
    FightScene::Advance(*level, WARM_FRAMES);
    return level;
}

void CountObjects(benchmark::State& p_state, const Level& p_level)
{
    std::vector<Entity*> ships;
    std::vector<Entity*> shots;
    FightScene::Collect(p_level.GetRoot(), Level::SHIPS, ships);
    FightScene::Collect(p_level.GetRoot(), Level::PROJECTILES, shots);
    p_state.counters["ships"] = static_cast<double>(ships.size());
    p_state.counters["shots"] = static_cast<double>(shots.size());
}

// The two shapes (0 crowded: every enemy attacks the player; 1 spread:
// duelling pairs over the whole level) at 500 and 5,000 ships.
void FightArgs(benchmark::internal::Benchmark* p_bench)
{
    p_bench->ArgNames({"spread", "ships"});
    for (int shape : {0, 1})
        for (int ships : {500, 5000})
            p_bench->Args({shape, ships});
}

// One world frame: brains, physics, tree, collisions.
void BM_FightFrame(benchmark::State& p_state)
{
    FightScene scene;
    std::unique_ptr<Level> level = WarmFight(scene, p_state);
    for (auto _ : p_state)
        level->Update(1.0f / 60.0f);
    CountObjects(p_state, *level);
}
BENCHMARK(BM_FightFrame)->Apply(FightArgs)->Iterations(TIMED_FRAMES)->Unit(benchmark::kMicrosecond);

// The collision pass alone, leaf by leaf.
void BM_FightLeafPass(benchmark::State& p_state)
{
    FightScene scene;
    std::unique_ptr<Level> level = WarmFight(scene, p_state);
    for (auto _ : p_state)
        level->GetSectorGrid()->CheckCollisions();
    CountObjects(p_state, *level);
}
BENCHMARK(BM_FightLeafPass)->Apply(FightArgs)->Iterations(TIMED_PASSES)->Unit(benchmark::kMicrosecond);

// The leaf pass's baseline: the same pair code over every pair of a leaf
// with ships and a leaf with shots, as if there were no partition.
void BM_FightAllPairs(benchmark::State& p_state)
{
    FightScene scene;
    std::unique_ptr<Level> level = WarmFight(scene, p_state);
    std::vector<QuadNode*> withShips;
    std::vector<QuadNode*> withShots;
    FightScene::OccupiedLeaves(*level, withShips, withShots);
    SectorGrid* grid = level->GetSectorGrid();
    for (auto _ : p_state)
    {
        for (QuadNode* ships : withShips)
            for (QuadNode* shots : withShots)
                grid->CollideCell(ships, shots);
    }
    p_state.counters["pairs"] = static_cast<double>(withShips.size() * withShots.size());
    CountObjects(p_state, *level);
}
BENCHMARK(BM_FightAllPairs)->Apply(FightArgs)->Iterations(TIMED_PASSES)->Unit(benchmark::kMicrosecond);

} // namespace
