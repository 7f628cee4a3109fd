#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "leveledit/LevelFile.h"

// Loading a mission reads its level file once; the codec's cost above the
// bare bytes is the price of the quadtree walk and the per-field reads.

namespace
{
// A full-size level with a crowded map: 25,600 tiles, 2,000 static objects
// and 1,000 enemies, written once per run to a temporary file.
// Kept as plain characters so the clean-up at exit does not depend on the
// order in which static strings are destroyed.
char s_bigLevelPath[128];

void RemoveBigLevel()
{
    std::remove(s_bigLevelPath);
}

const std::string& BigLevelPath()
{
    static const std::string s_path = [] {
        const std::string path = "/tmp/zep-levelbench-" + std::to_string(::getpid()) + ".lvl";
        LevelFile level;
        level.m_tileSet = "Art\\nebula000.bmp";
        level.m_side = LevelFile::MAX_SIDE;
        for (int i = 0; i < level.m_side * level.m_side; ++i)
            level.m_tiles.push_back(static_cast<uint16_t>(i % 200));
        for (int i = 0; i < 2000; ++i)
            level.m_entities.push_back({"rock" + std::to_string(i), "asteroid.bmp", i * 7 % 20000, i * 13 % 20000});
        for (int i = 0; i < 1000; ++i)
            level.m_enemies.push_back({LevelFile::EnemyDigits(i % 12), "raider" + std::to_string(i), i * 11, i * 17});
        if (!level.Write(path.c_str()))
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::snprintf(s_bigLevelPath, sizeof s_bigLevelPath, "%s", path.c_str());
        std::atexit(RemoveBigLevel);
        return path;
    }();
    return s_path;
}

void BM_ReadLevelFile(benchmark::State& p_state)
{
    const std::string& path = BigLevelPath();
    for (auto _ : p_state)
    {
        LevelFile level;
        benchmark::DoNotOptimize(level.Read(path.c_str()));
        benchmark::DoNotOptimize(level.m_tiles.data());
    }
}
BENCHMARK(BM_ReadLevelFile)->Unit(benchmark::kMicrosecond);

// The baseline: the same file's bytes read in one go, nothing decoded.
void BM_ReadLevelFileBytes(benchmark::State& p_state)
{
    const std::string& path = BigLevelPath();
    std::vector<char> bytes(1 << 20);
    for (auto _ : p_state)
    {
        FILE* file = std::fopen(path.c_str(), "rb");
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
BENCHMARK(BM_ReadLevelFileBytes)->Unit(benchmark::kMicrosecond);
} // namespace
