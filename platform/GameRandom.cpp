#include "platform/GameRandom.h"

#include <cstdint>
#include <ctime>
#include <utility>

namespace
{
// Constant-initialised, so the sequence is ready before any global asks for it.
uint32_t s_state = 1;

// The scripted clock; empty for the real one. A function-local static, so
// that it is built when first used.
std::function<unsigned()>& ScriptedClock()
{
    static std::function<unsigned()> s_clock;
    return s_clock;
}
}

void GameRandom::Seed(unsigned p_seed)
{
    s_state = static_cast<uint32_t>(p_seed);
}

void GameRandom::SeedFromClock()
{
    const std::function<unsigned()>& clock = ScriptedClock();
    Seed(clock ? clock() : static_cast<unsigned>(std::time(nullptr)));
}

void GameRandom::ScriptClock(std::function<unsigned()> p_seconds)
{
    ScriptedClock() = std::move(p_seconds);
}

void GameRandom::UnscriptClock()
{
    ScriptedClock() = nullptr;
}

int GameRandom::Next()
{
    s_state = s_state * 214013u + 2531011u;
    return static_cast<int>((s_state >> 16) & 0x7fffu);
}
