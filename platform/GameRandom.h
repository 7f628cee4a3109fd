#pragma once
#include <functional>

// The game's one shared random sequence: whole numbers 0 to 32767, seeded the
// way the original C library seeds, so a seed gives the same sequence on every
// machine (the C library here has another range and is not used).
class GameRandom
{
public:
    static constexpr int MAX_VALUE = 32767;

    // Sequence
    static void Seed(unsigned p_seed);
    // Seeds with the current calendar time in whole seconds.
    static void SeedFromClock();
    static int Next();

    // Scripting (tests): the clock SeedFromClock reads, so that runs repeat.
    static void ScriptClock(std::function<unsigned()> p_seconds);
    static void UnscriptClock();
};
