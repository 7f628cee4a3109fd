#include <benchmark/benchmark.h>

#include <X11/keysym.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "smoke/FrontEndHand.h"
#include "smoke/GameProcess.h"
#include "support/TempFolder.h"

// How the real game paces its frames under the X server it runs on (run the
// benchmark under scripts/test-display.sh, or scripts/measure-pacing.sh): the
// game is driven at the X server into the main menu, or through a new pilot
// and the briefing into the first mission, as a player gets there, and left
// there for a few seconds while every swap it makes is logged by the
// swap log loaded into it (bench/pacing/SwapLog). Under Xvfb the OpenGL
// driver draws in software and never waits for a refresh, so the frames are
// the pacer's.
//
// The argument is the number of threads the benchmark keeps busy beside the
// game, to load the machine further; `load` is the load average the run
// began with.
//
// Counters: fps_median (the median of the frames in each second), fps (all
// of them over the time), even_pct (frames 0.9 to 1.2 periods of 60 Hz after
// the one before: what an even pace looks like), short_pct (frames less than
// half a period after the one before), slept_pct (frames after which the
// game's thread slept before the next), cpu_pct (that thread's share of a
// core).

namespace
{
constexpr int SETTLE_POLLS = 20;
constexpr int MEASURE_POLLS = 120;

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void Poll(GameProcess& p_game, int p_polls)
{
    for (int poll = 0; poll < p_polls && !p_game.HasEnded(); ++poll)
        usleep(GameProcess::POLL_MILLISECONDS * 1000);
}

// Clock ticks the game's main thread has run, in user and system time.
long ThreadTicks(pid_t p_pid)
{
    std::ifstream file("/proc/" + std::to_string(p_pid) + "/task/" + std::to_string(p_pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis, from the state on.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
    {
        if (number == 14)
            user = std::stol(field);
        if (number == 15)
            system = std::stol(field);
    }
    return user + system;
}

struct Swap
{
    long long asked = 0;
    long long returned = 0;
    long sleeps = 0;
};

class PacingRun : public FrontEndHand
{
public:
    explicit PacingRun(const std::string& p_log)
    {
        m_game.SetEnvironment("LD_PRELOAD", ZEP_SWAP_LOG_LIBRARY);
        m_game.SetEnvironment("ZEP_SWAP_LOG", p_log);
    }

    std::string ToMainMenu()
    {
        if (!m_game.Start(true) || !m_game.WaitForWindow(BOUND) || !m_game.Focus())
            return "no window: " + m_game.Stderr();
        m_game.Key(XK_space);
        return WaitForMenus() ? "" : "no main menu: " + m_game.Stderr();
    }

    std::string ToMission() { return FlyFirstMission("Pacing"); }

    GameProcess& Game() { return m_game; }
};

std::vector<Swap> ReadSwaps(const std::string& p_log, long long p_from, long long p_to)
{
    std::ifstream file(p_log);
    std::vector<Swap> swaps;
    Swap swap;
    long long slept = 0;
    while (file >> swap.asked >> swap.returned >> swap.sleeps >> slept)
    {
        if (swap.asked >= p_from && swap.asked < p_to)
            swaps.push_back(swap);
    }
    return swaps;
}

void Measure(benchmark::State& p_state, bool p_mission)
{
    for (auto _ : p_state)
    {
        std::atomic<bool> busy(true);
        std::vector<std::thread> load;
        for (int thread = 0; thread < p_state.range(0); ++thread)
            load.emplace_back([&busy] {
                while (busy.load(std::memory_order_relaxed))
                {
                }
            });
        double average[1] = {0.0};
        getloadavg(average, 1);

        TempFolder logFolder;
        const std::string log = (logFolder.Path() / "swaps.txt").string();
        PacingRun run(log);
        const std::string failure = p_mission ? run.ToMission() : run.ToMainMenu();
        if (!failure.empty())
        {
            busy = false;
            for (std::thread& thread : load)
                thread.join();
            p_state.SkipWithError(failure.c_str());
            return;
        }
        Poll(run.Game(), SETTLE_POLLS);
        const long ticksFrom = ThreadTicks(run.Game().Id());
        const long long from = Now();
        Poll(run.Game(), MEASURE_POLLS);
        const long long to = Now();
        const long ticks = ThreadTicks(run.Game().Id()) - ticksFrom;
        busy = false;
        for (std::thread& thread : load)
            thread.join();
        run.Game().RequestClose();
        run.Game().WaitForExit(GameProcess::POLLS);

        const std::vector<Swap> swaps = ReadSwaps(log, from, to);
        if (swaps.size() < 2)
        {
            p_state.SkipWithError("no swaps logged");
            return;
        }
        std::vector<int> perSecond(static_cast<size_t>((to - from) / 1000000000LL), 0);
        // The test display reports no rate: the game holds 60 Hz.
        constexpr long long PERIOD = 1000000000LL / 60;
        long evenFrames = 0;
        long shortFrames = 0;
        long slept = 0;
        for (size_t i = 0; i < swaps.size(); ++i)
        {
            const size_t second = static_cast<size_t>((swaps[i].asked - from) / 1000000000LL);
            if (second < perSecond.size())
                ++perSecond[second];
            const long long gap = i > 0 ? swaps[i].asked - swaps[i - 1].asked : 0;
            if (i > 0 && gap * 10 >= PERIOD * 9 && gap * 10 <= PERIOD * 12)
                ++evenFrames;
            if (i > 0 && gap * 2 < PERIOD)
                ++shortFrames;
            if (i > 0 && swaps[i].sleeps > 0)
                ++slept;
        }
        std::sort(perSecond.begin(), perSecond.end());
        const double seconds = static_cast<double>(to - from) / 1e9;
        const double frames = static_cast<double>(swaps.size() - 1);
        p_state.counters["fps_median"] = perSecond[perSecond.size() / 2];
        p_state.counters["fps"] = static_cast<double>(swaps.size()) / seconds;
        p_state.counters["even_pct"] = 100.0 * static_cast<double>(evenFrames) / frames;
        p_state.counters["short_pct"] = 100.0 * static_cast<double>(shortFrames) / frames;
        p_state.counters["slept_pct"] = 100.0 * static_cast<double>(slept) / frames;
        p_state.counters["cpu_pct"] =
            100.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
        p_state.counters["load"] = average[0];
    }
}

void BM_PacingMainMenu(benchmark::State& p_state)
{
    Measure(p_state, false);
}

void BM_PacingMission(benchmark::State& p_state)
{
    Measure(p_state, true);
}
} // namespace

BENCHMARK(BM_PacingMainMenu)->Arg(0)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PacingMission)->Arg(0)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);
