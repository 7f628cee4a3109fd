#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "leveledit/LevelFile.h"

// Loading a mission reads its level file once; the codec's cost above the
// bare bytes is the price of the quadtree walk and the per-field reads.
// The argument is the number of placed objects (two thirds static objects,
// one third enemies) on a full-size level of 25,600 tiles.

namespace
{
constexpr int OBJECT_COUNTS[] = {0, 3000};
constexpr int FILES = 2;

// Kept as plain characters so the clean-up at exit does not depend on the
// order in which static strings are destroyed.
char s_paths[FILES][128];

void RemoveLevels()
{
    for (const char* path : s_paths)
    {
        if (path[0] != '\0')
            std::remove(path);
    }
}

// Writes the level of p_objects objects once per run to a temporary file.
const char* LevelPath(int p_objects)
{
    const int slot = p_objects == OBJECT_COUNTS[0] ? 0 : 1;
    if (s_paths[slot][0] != '\0')
        return s_paths[slot];
    const std::string path =
        "/tmp/zep-levelbench-" + std::to_string(::getpid()) + "-" + std::to_string(p_objects) + ".lvl";
    LevelFile level;
    level.m_tileSet = "Art\\nebula000.bmp";
    level.m_side = LevelFile::MAX_SIDE;
    for (int i = 0; i < level.m_side * level.m_side; ++i)
        level.m_tiles.push_back(static_cast<uint16_t>(i % 200));
    for (int i = 0; i < p_objects * 2 / 3; ++i)
        level.m_entities.push_back({"rock" + std::to_string(i), "asteroid.bmp", i * 7 % 20000, i * 13 % 20000});
    for (int i = 0; i < p_objects / 3; ++i)
        level.m_enemies.push_back({LevelFile::EnemyDigits(i % 12), "raider" + std::to_string(i), i * 11, i * 17});
    if (!level.Write(path.c_str()))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    static const bool s_cleanUp = std::atexit(RemoveLevels) == 0;
    (void)s_cleanUp;
    std::snprintf(s_paths[slot], sizeof s_paths[slot], "%s", path.c_str());
    return s_paths[slot];
}

void BM_ReadLevelFile(benchmark::State& p_state)
{
    const char* path = LevelPath(static_cast<int>(p_state.range(0)));
    for (auto _ : p_state)
    {
        LevelFile level;
        benchmark::DoNotOptimize(level.Read(path));
        benchmark::DoNotOptimize(level.m_tiles.data());
    }
}
BENCHMARK(BM_ReadLevelFile)->Arg(OBJECT_COUNTS[0])->Arg(OBJECT_COUNTS[1])->Unit(benchmark::kMicrosecond);

// The baseline: the same file's bytes read in one go, nothing decoded.
void BM_ReadLevelFileBytes(benchmark::State& p_state)
{
    const char* path = LevelPath(static_cast<int>(p_state.range(0)));
    std::vector<char> bytes(1 << 20);
    for (auto _ : p_state)
    {
        FILE* file = std::fopen(path, "rb");
        size_t total = 0;
        if (file != nullptr)
        {
            total = std::fread(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadLevelFileBytes)->Arg(OBJECT_COUNTS[0])->Arg(OBJECT_COUNTS[1])->Unit(benchmark::kMicrosecond);
} // namespace
