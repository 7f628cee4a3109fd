/*
 * Keeps one linear congruential state for the whole program, plus a seed source that can be
 * replaced.
 */
#include "formats/GameRandom.h"

#include <cstdint>
#include <ctime>

namespace
{
// Constant-initialised, so the sequence is ready before any global asks for it.
uint32_t s_state = 1;
GameRandom::SeedSource s_source = nullptr;
} // namespace

void GameRandom::Seed(unsigned p_seed)
{
    s_state = static_cast<uint32_t>(p_seed);
}

int GameRandom::Next()
{
    s_state = s_state * 214013u + 2531011u;
    // Takes bits 16 to 30 of the new state, after it wraps modulo 2^32: seed 1 gives state 2745024
    // and result 41.
    return static_cast<int>((s_state >> 16) & 0x7fffu);
}

void GameRandom::SeedFromClock()
{
    Seed(s_source != nullptr ? s_source() : static_cast<unsigned>(std::time(nullptr)));
}

GameRandom::SeedSource GameRandom::SetSeedSource(SeedSource p_source)
{
    const SeedSource previous = s_source;
    s_source = p_source;
    return previous;
}
