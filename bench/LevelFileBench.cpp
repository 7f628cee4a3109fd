#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/shell/Application.h"
#include "engine/draw/TextureList.h"
#include "platform/GL.h"
#include "formats/LevelFile.h"
#include "formats/EnemyRecord.h"
#include "world/ships/HullAnimation.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/ships/PartCatalog.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"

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

// A mission's level load on the generated data: a 160 x 160 level with 500
// of the generated enemies, hull frames and all, against reading once every
// file that load reads: the level, the tiles, each enemy file and each hull
// frame.
constexpr int LOAD_SIDE = 160;
constexpr int LOAD_ENEMIES = 500;
constexpr int ENEMY_TYPES = 5;

// The generated data folder as the working folder, as the game runs, and the
// level in a scratch file beside it, so the data folder stays as generated.
class GeneratedScene
{
public:
    explicit GeneratedScene(int p_enemies = LOAD_ENEMIES)
    {
        m_old = std::filesystem::current_path();
        m_level = (std::filesystem::temp_directory_path() / ("zep-loadbench-" + std::to_string(::getpid()) + ".lvl"))
                      .string();
        std::filesystem::current_path(ZEP_DATA_DIR);
        g_partCatalog = std::make_unique<PartCatalog>();
        g_player = std::make_unique<PlayerShip>(&g_mission);
        m_saved = g_textureList;
        // The game shows its opening slides before any mission: their
        // full-screen bitmaps pass through the heap first, which sets the
        // allocator's thresholds for what follows as in the game.
        {
            TextureList slides;
            slides.Get("art\\menu\\oakhurst_logo.bmp");
            slides.Get("art\\menu\\tallow_forge.bmp");
        }

        LevelFile level;
        level.m_tileSet = "Art\\nebula000.bmp";
        level.m_side = LOAD_SIDE;
        level.m_tiles.assign(static_cast<size_t>(LOAD_SIDE) * LOAD_SIDE, 0);
        const int world = LOAD_SIDE * 128;
        for (int i = 0; i < p_enemies; ++i)
            level.m_enemies.push_back({LevelFile::EnemyDigits(i % ENEMY_TYPES), "", 2000 + i * 37 % (world - 4000),
                                       2000 + i * 53 % (world - 4000)});
        if (!level.Write(m_level.c_str()))
            std::fprintf(stderr, "cannot write the level\n");
    }

    ~GeneratedScene()
    {
        g_textureList = m_saved;
        g_player.reset();
        g_partCatalog.reset();
        std::filesystem::current_path(m_old);
        std::error_code error;
        std::filesystem::remove(m_level, error);
    }

    const char* LevelName() const { return m_level.c_str(); }

    // Every file a load of the level reads, each once.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> files = {m_level};
        // The tile series: the load tries 200 names, and reads those that exist.
        for (int i = 0; i < Level::SERIES_TILES; ++i)
        {
            char tile[32];
            std::snprintf(tile, sizeof tile, "Art/nebula%03d.bmp", i);
            if (std::filesystem::exists(tile))
                files.push_back(tile);
        }
        for (int i = 0; i < ENEMY_TYPES; ++i)
        {
            const std::string enemy = "Entity/air" + LevelFile::EnemyDigits(i) + ".nme";
            files.push_back(enemy);
            EnemyRecord record;
            record.Read(enemy.c_str());
            const HullAnimation::Frames frames = HullAnimation::Probe(record.image.c_str());
            auto frame = [&files, &frames](const char* p_suffix, int p_number) {
                char digits[16];
                std::snprintf(digits, sizeof digits, "%04d.bmp", p_number);
                std::string path = frames.base + p_suffix + digits;
                for (char& c : path)
                    c = c == '\\' ? '/' : c;
                files.push_back(path);
            };
            frame("_short_still", 0);
            frame("_long_still", 0);
            for (int k = 0; k < frames.grades; ++k)
                for (const char* suffix : {"_short_left", "_long_left", "_short_right", "_long_right"})
                    frame(suffix, k);
        }
        return files;
    }

private:
    std::filesystem::path m_old;
    std::string m_level;
    TextureList* m_saved = nullptr;
};

// One load, timed without the unload that follows it. p_keepTextures keeps
// one texture cache for every load, as the game keeps its textures from
// mission to mission; without it each load starts from an empty cache and
// reads and decodes every bitmap, as the first mission of a run does.
void LoadLevel(benchmark::State& p_state, bool p_keepTextures)
{
    GeneratedScene scene;
    TextureList kept;
    for (auto _ : p_state)
    {
        TextureList fresh;
        g_textureList = p_keepTextures ? &kept : &fresh;
        auto level = std::make_unique<Level>();
        benchmark::DoNotOptimize(
            level->Load(scene.LevelName(), nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
        p_state.PauseTiming();
        level.reset();
        g_textureList = nullptr;
        p_state.ResumeTiming();
    }
}

void BM_LevelLoad(benchmark::State& p_state)
{
    LoadLevel(p_state, true);
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

void BM_LevelLoadEmptyTextureCache(benchmark::State& p_state)
{
    LoadLevel(p_state, false);
}
BENCHMARK(BM_LevelLoadEmptyTextureCache)->Unit(benchmark::kMillisecond);

// The baseline: each file of that load read once, nothing decoded.
void BM_LevelLoadFiles(benchmark::State& p_state)
{
    GeneratedScene scene;
    const std::vector<std::string> files = scene.Files();
    std::vector<char> bytes(1 << 20);
    for (auto _ : p_state)
    {
        size_t total = 0;
        for (const std::string& path : files)
        {
            if (FILE* file = std::fopen(path.c_str(), "rb"))
            {
                total += std::fread(bytes.data(), 1, bytes.size(), file);
                std::fclose(file);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    p_state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LevelLoadFiles)->Unit(benchmark::kMillisecond);

// The same load in the game's window: every image also builds its display
// list, and the first load makes the textures, which the window keeps from
// load to load as the game does. 5,000 enemies should cost about ten times
// 500. Needs a display (scripts/test-display.sh).
void BM_LevelLoadGL(benchmark::State& p_state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    GeneratedScene scene(static_cast<int>(p_state.range(0)));
    Application app;
    if (!app.Init(1024, 768, 32))
    {
        p_state.SkipWithError("no display for the game's window");
        return;
    }
    for (auto _ : p_state)
    {
        auto level = std::make_unique<Level>();
        benchmark::DoNotOptimize(
            level->Load(scene.LevelName(), nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()));
        glFinish();
        p_state.PauseTiming();
        level.reset();
        glFinish();
        p_state.ResumeTiming();
    }
    app.Shutdown();
}
BENCHMARK(BM_LevelLoadGL)->ArgName("enemies")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
} // namespace
