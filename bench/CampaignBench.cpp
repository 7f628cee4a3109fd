#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "content/CampaignScripts.h"
#include "engine/input/KeyConfig.h"
#include "formats/IniFile.h"
#include "formats/PathResolver.h"
#include "world/campaign/Mission.h"
#include "world/campaign/MissionKeys.h"
#include "world/hud/MissionPlay.h"

// A mission load reads the campaign file once and looks every key up in
// memory: with thousands of objectives it costs little more than parsing the
// file, and a file already read (unchanged on disk) is not parsed again. An
// action list costs a few lookups, so thousands of objectives completing in
// one frame cost no reading. The argument is the number of objectives added to the generated
// campaign's first mission (each with its text and an action list of two
// lines). The key bindings are read once at start-up, from a huge
// "config.ini" as from a small one, against reading the same file's bytes:
// what the reading adds is its memory and an index of the lines.

namespace
{
constexpr int EXTRA_OBJECTIVES = 5000;
// The size of the huge configuration file, in bytes.
constexpr size_t HUGE_CONFIG = 100u << 20;

// Kept as plain characters so the clean-up at exit does not depend on the
// order in which static strings are destroyed.
char s_campaign[128];
char s_configs[3][128];

void RemoveFiles()
{
    std::remove(s_campaign);
    for (const char* path : s_configs)
        std::remove(path);
}

void CleanUpAtExit()
{
    static const bool s_cleanUp = std::atexit(RemoveFiles) == 0;
    (void)s_cleanUp;
}

void WriteFile(const std::string& p_path, const std::string& p_content)
{
    FILE* file = std::fopen(p_path.c_str(), "wb");
    if (file == nullptr || std::fwrite(p_content.data(), 1, p_content.size(), file) != p_content.size())
        std::fprintf(stderr, "cannot write %s\n", p_path.c_str());
    if (file != nullptr)
        std::fclose(file);
}

// The single-player campaign with the extra objectives in its first mission.
const char* CampaignPath()
{
    if (s_campaign[0] != '\0')
        return s_campaign;
    std::string content = CampaignScripts::SinglePlayer();
    const std::string first = "[Training]\n";
    std::string extra;
    for (int n = 1; n <= EXTRA_OBJECTIVES; ++n)
    {
        const std::string id = std::to_string(n);
        extra += "Obj" + id + "=dead rock" + id + " act" + id + "\nObj" + id + "_text=Destroy rock number " + id +
                 "\nact" + id + "_1=money 10\nact" + id + "_2=message 5 0.05 Rock " + id + " is gone\n";
    }
    // The generated mission's own objectives are renumbered after the extra ones.
    size_t at = content.find(first);
    if (at == std::string::npos)
        at = content.size();
    else
        at += first.size();
    content.insert(at, extra);
    for (size_t key = content.find("\nObj", at + extra.size()); key != std::string::npos;
         key = content.find("\nObj", key + 1))
    {
        size_t digits = key + 4;
        size_t end = content.find_first_not_of("0123456789", digits);
        if (end == digits || end == std::string::npos)
            continue;
        const int number = std::atoi(content.c_str() + digits) + EXTRA_OBJECTIVES;
        content.replace(digits, end - digits, std::to_string(number));
    }
    const std::string path = "/tmp/zep-campaignbench-" + std::to_string(::getpid()) + ".ini";
    WriteFile(path, content);
    // Written a moment ago, where a player's has lain unchanged for long: its
    // stamp is trusted at once, so a kept reading of it is kept from the first.
    PathResolver::SetSettleTime(0);
    CleanUpAtExit();
    std::snprintf(s_campaign, sizeof s_campaign, "%s", path.c_str());
    return s_campaign;
}

// Parsing the campaign file once: the floor a mission load is measured against.
void BM_ParseCampaignFile(benchmark::State& p_state)
{
    const char* path = CampaignPath();
    for (auto _ : p_state)
    {
        IniFile file;
        benchmark::DoNotOptimize(file.Load(path));
    }
}
BENCHMARK(BM_ParseCampaignFile)->Unit(benchmark::kMillisecond);

// Loading the first mission, as the program-wide campaign does before main.
void BM_LoadMission(benchmark::State& p_state)
{
    const char* path = CampaignPath();
    Mission mission(path);
    if (mission.GetObjectives().size() < static_cast<size_t>(EXTRA_OBJECTIVES))
        p_state.SkipWithError("the extra objectives did not load");
    for (auto _ : p_state)
    {
        mission.LoadFirstMission();
        benchmark::DoNotOptimize(mission.GetObjectives().size());
    }
}
BENCHMARK(BM_LoadMission)->Unit(benchmark::kMillisecond);

// One action list read during play.
void BM_ReadActionList(benchmark::State& p_state)
{
    Mission mission(CampaignPath());
    for (auto _ : p_state)
        benchmark::DoNotOptimize(mission.ReadActions("act2500").size());
}
BENCHMARK(BM_ReadActionList)->Unit(benchmark::kMillisecond);

// Every extra objective completing in one frame of mission play (each one's
// named object is gone), each running its action list of two lines.
void BM_ObjectiveBurst(benchmark::State& p_state)
{
    Mission mission(CampaignPath());
    const MissionPlay play;
    for (auto _ : p_state)
    {
        p_state.PauseTiming();
        mission.ClearNames();
        mission.LoadFirstMission();
        p_state.ResumeTiming();
        benchmark::DoNotOptimize(mission.Check(&play));
    }
    p_state.SetItemsProcessed(p_state.iterations() * EXTRA_OBJECTIVES);
}
BENCHMARK(BM_ObjectiveBurst)->Unit(benchmark::kMillisecond);

// The baseline of the burst above: the same lists run, each read the way a
// completed objective once read its list, from a fresh reading of the whole
// file and a pass over the mission's section.
void BM_ObjectiveBurstReadingTheFileEachTime(benchmark::State& p_state)
{
    const char* path = CampaignPath();
    Mission mission(path);
    const MissionPlay play;
    std::vector<std::string> lists;
    for (const MissionCondition& objective : mission.GetObjectives())
        lists.push_back(objective.m_tail.value_or("-"));
    for (auto _ : p_state)
    {
        for (const std::string& list : lists)
        {
            IniFile file;
            file.Load(path);
            const MissionKeys keys(file, mission.GetMissionName(), {(list + "_").c_str()}, {""});
            for (std::string_view line : keys.ReadSeries(0, 0, 511))
                mission.RunAction(std::string(line).c_str(), &play);
        }
    }
    p_state.SetItemsProcessed(p_state.iterations() * EXTRA_OBJECTIVES);
}
BENCHMARK(BM_ObjectiveBurstReadingTheFileEachTime)->Unit(benchmark::kMillisecond)->Iterations(1);

// Huge key configurations of three shapes: the bindings repeated over and
// over in their section, comment lines after the section, and one value
// that runs on for the whole file.
std::string HugeConfig(int p_shape)
{
    std::string content = "[Keys]\nSHOOT_FORWARD=W\nACCELERATE=UP\n";
    const std::string repeated = p_shape == 0 ? "ROTATE_LEFT=LEFT\nmenu=ESCAPE\n" : "; nothing to see here\n";
    if (p_shape == 2)
    {
        content += "INTERACT=" + std::string(HUGE_CONFIG, 'x') + "\n";
        return content;
    }
    while (content.size() < HUGE_CONFIG)
        content += repeated;
    return content;
}

const char* ConfigPath(int p_shape)
{
    char* path = s_configs[p_shape];
    if (path[0] != '\0')
        return path;
    const std::string name = "/tmp/zep-configbench-" + std::to_string(::getpid()) + "-" + std::to_string(p_shape);
    WriteFile(name, HugeConfig(p_shape));
    CleanUpAtExit();
    std::snprintf(path, sizeof s_configs[p_shape], "%s", name.c_str());
    return path;
}

// Reading the huge file's bytes: one read into a buffer of the file's size,
// made and touched once before the timing, on large pages as the reading
// below asks for its text. The floor of the start-up step below, which also
// pays for the memory it reads into.
void BM_ReadHugeConfigBytes(benchmark::State& p_state)
{
    const char* path = ConfigPath(static_cast<int>(p_state.range(0)));
    struct stat info = {};
    if (::stat(path, &info) != 0)
    {
        p_state.SkipWithError("cannot find the configuration");
        return;
    }
    const auto size = static_cast<size_t>(info.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
    {
        p_state.SkipWithError("no memory for the configuration");
        return;
    }
    ::madvise(mapped, size, MADV_HUGEPAGE);
    char* bytes = static_cast<char*>(mapped);
    std::memset(bytes, 0, size);
    for (auto _ : p_state)
    {
        FILE* file = std::fopen(path, "rb");
        const size_t got = file != nullptr ? std::fread(bytes, 1, size, file) : 0;
        if (file != nullptr)
            std::fclose(file);
        benchmark::DoNotOptimize(bytes);
        if (got != size)
        {
            p_state.SkipWithError("cannot read the configuration");
            break;
        }
    }
    ::munmap(mapped, size);
}
BENCHMARK(BM_ReadHugeConfigBytes)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

// The input system's reading of every binding at start-up.
void BM_ReadHugeConfigBindings(benchmark::State& p_state)
{
    KeyConfig config(ConfigPath(static_cast<int>(p_state.range(0))));
    for (auto _ : p_state)
        benchmark::DoNotOptimize(config.ReadAllBindings());
}
BENCHMARK(BM_ReadHugeConfigBindings)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
}
