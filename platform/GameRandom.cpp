#include "platform/GameRandom.h"

#include <cstdint>

namespace
{
// Constant-initialised, so the sequence is ready before any global asks for it.
uint32_t s_state = 1;
}

void GameRandom::Seed(unsigned p_seed)
{
    s_state = static_cast<uint32_t>(p_seed);
}

int GameRandom::Next()
{
    s_state = s_state * 214013u + 2531011u;
    return static_cast<int>((s_state >> 16) & 0x7fffu);
}
