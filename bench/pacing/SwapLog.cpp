// Loaded into the real game (LD_PRELOAD) by the pacing benchmark: writes one
// line for every buffer swap to the file ZEP_SWAP_LOG names, with when the
// swap was asked for and when it returned (nanoseconds of the monotonic
// clock, which the benchmark reads too) and how many times, and how long,
// the thread that swaps slept since the swap before. The game itself is not
// changed: its calls of SDL_GL_SwapWindow and nanosleep come here first.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace
{
FILE* g_log = nullptr;
thread_local bool t_swaps = false;
thread_local long t_sleeps = 0;
thread_local long long t_slept = 0;

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

template <typename Function>
Function Next(const char* p_name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, p_name));
}

__attribute__((constructor)) void OpenLog()
{
    const char* name = std::getenv("ZEP_SWAP_LOG");
    if (name == nullptr)
        return;
    g_log = std::fopen(name, "w");
    // Lines are kept in memory until the game ends, not written mid-frame.
    if (g_log != nullptr)
        std::setvbuf(g_log, nullptr, _IOFBF, 1 << 22);
}

__attribute__((destructor)) void CloseLog()
{
    if (g_log != nullptr)
        std::fclose(g_log);
    g_log = nullptr;
}
} // namespace

extern "C" void SDL_GL_SwapWindow(void* p_window)
{
    static const auto swap = Next<void (*)(void*)>("SDL_GL_SwapWindow");
    const long long asked = Now();
    swap(p_window);
    const long long returned = Now();
    t_swaps = true;
    if (g_log != nullptr)
        std::fprintf(g_log, "%lld %lld %ld %lld\n", asked, returned, t_sleeps, t_slept);
    t_sleeps = 0;
    t_slept = 0;
}

extern "C" int nanosleep(const timespec* p_wanted, timespec* p_left)
{
    static const auto sleep = Next<int (*)(const timespec*, timespec*)>("nanosleep");
    if (!t_swaps)
        return sleep(p_wanted, p_left);
    const long long from = Now();
    const int result = sleep(p_wanted, p_left);
    ++t_sleeps;
    t_slept += Now() - from;
    return result;
}
