#pragma once

// The game's one shared random sequence: whole numbers 0 to 32767, seeded the
// way the original C library seeds, so a seed gives the same sequence on every
// machine (the C library here has another range and is not used).
class GameRandom
{
public:
    static constexpr int MAX_VALUE = 32767;

    // Sequence
    static void Seed(unsigned p_seed);
    static int Next();
};
