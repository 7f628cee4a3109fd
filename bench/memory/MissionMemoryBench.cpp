#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "smoke/FrontEndHand.h"
#include "smoke/GameProcess.h"

// Resident memory of the real game in mission play against an empty SDL2 +
// OpenGL window made the way the game makes its own. Each runs as a program
// of its own on the same X server (run the benchmark under
// scripts/test-display.sh); the game is driven at the X server from the logos
// through the main menu (its title music), a new pilot and the briefing into
// the first mission (its music), as a player gets there. Each side is read
// from /proc after it has run for a while: resident now, the peak since
// start, the resident anonymous memory (the heap and the driver's buffers;
// the rest is mapped files, chiefly the OpenGL driver's libraries) and, of
// that, the main heap.
//
// The sound is SDL's silent driver, which still runs the mixer: music loads
// and is synthesised as with a sound card. A run in which the game tells a
// music file it could not load, or has no MIDI synthesiser, is refused.

namespace
{
// How long each side runs before it is read (wall clock, polled).
constexpr int SETTLE_POLLS = 100;
constexpr const char* WINDOW_TITLE = "Zephrane empty window";

struct Memory
{
    double m_resident = 0.0;
    double m_peak = 0.0;
    double m_anonymous = 0.0;
    double m_heap = 0.0;
};

// Megabytes of one "Name:   1234 kB" line of /proc/<pid>/status.
double StatusMegabytes(const std::string& p_status, const char* p_name)
{
    const size_t at = p_status.find(std::string(p_name) + ":");
    if (at == std::string::npos)
        return 0.0;
    std::istringstream line(p_status.substr(at + std::string(p_name).size() + 1));
    double kilobytes = 0.0;
    line >> kilobytes;
    return kilobytes / 1024.0;
}

std::string ProcFile(pid_t p_pid, const char* p_name)
{
    std::ifstream file("/proc/" + std::to_string(p_pid) + "/" + p_name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Megabytes resident of the mappings /proc/<pid>/smaps names p_name.
double MappingMegabytes(const std::string& p_smaps, const std::string& p_name)
{
    std::istringstream lines(p_smaps);
    std::string line;
    bool inside = false;
    double kilobytes = 0.0;
    while (std::getline(lines, line))
    {
        // A mapping's line starts with its address range; its fields follow
        // as "Name: value" lines.
        const std::string first = line.substr(0, line.find(' '));
        if (first.find('-') != std::string::npos && first.back() != ':')
            inside =
                line.size() >= p_name.size() && line.compare(line.size() - p_name.size(), p_name.size(), p_name) == 0;
        else if (inside && line.rfind("Rss:", 0) == 0)
            kilobytes += std::stod(line.substr(4));
    }
    return kilobytes / 1024.0;
}

Memory ReadMemory(pid_t p_pid)
{
    const std::string status = ProcFile(p_pid, "status");
    Memory memory;
    memory.m_resident = StatusMegabytes(status, "VmRSS");
    memory.m_peak = StatusMegabytes(status, "VmHWM");
    memory.m_anonymous = StatusMegabytes(status, "RssAnon");
    memory.m_heap = MappingMegabytes(ProcFile(p_pid, "smaps"), "[heap]");
    return memory;
}

void Settle(GameProcess& p_program)
{
    for (int poll = 0; poll < SETTLE_POLLS && !p_program.HasEnded(); ++poll)
        usleep(GameProcess::POLL_MILLISECONDS * 1000);
}

// The game in a fresh copy of the generated data, flown into its first
// mission by a new pilot.
class MissionRun : public FrontEndHand
{
public:
    std::string Fly() { return FlyFirstMission("Memory"); }
    GameProcess& Game() { return m_game; }
};

void SetCounters(benchmark::State& p_state, const char* p_prefix, const Memory& p_memory)
{
    const std::string prefix(p_prefix);
    p_state.counters[prefix + "rss_MB"] = p_memory.m_resident;
    p_state.counters[prefix + "peak_MB"] = p_memory.m_peak;
    p_state.counters[prefix + "anon_MB"] = p_memory.m_anonymous;
    p_state.counters[prefix + "heap_MB"] = p_memory.m_heap;
}

void BM_MissionMemory(benchmark::State& p_state)
{
    for (auto _ : p_state)
    {
        GameProcess window(ZEP_EMPTY_WINDOW_BINARY, WINDOW_TITLE);
        if (!window.Start(true) || !window.WaitForWindow(GameProcess::POLLS))
        {
            p_state.SkipWithError("the empty window did not open");
            return;
        }
        Settle(window);
        const Memory empty = ReadMemory(window.Id());
        window.RequestClose();
        window.WaitForExit(GameProcess::POLLS);

        MissionRun run;
        const std::string failure = run.Fly();
        if (!failure.empty())
        {
            p_state.SkipWithError(failure.c_str());
            return;
        }
        Settle(run.Game());
        const Memory mission = ReadMemory(run.Game().Id());
        const bool synthesiser = ProcFile(run.Game().Id(), "maps").find("libfluidsynth") != std::string::npos;
        run.Game().RequestClose();
        run.Game().WaitForExit(GameProcess::POLLS);
        if (!synthesiser || run.Game().Stderr().find(".mid") != std::string::npos)
        {
            p_state.SkipWithError(("the music did not load: " + run.Game().Stderr()).c_str());
            return;
        }

        SetCounters(p_state, "", mission);
        SetCounters(p_state, "window_", empty);
        p_state.counters["rss_ratio"] = empty.m_resident > 0.0 ? mission.m_resident / empty.m_resident : 0.0;
        p_state.counters["peak_ratio"] = empty.m_peak > 0.0 ? mission.m_peak / empty.m_peak : 0.0;
    }
}
BENCHMARK(BM_MissionMemory)->Iterations(1)->Unit(benchmark::kSecond);
}
