#pragma once

// The game's one shared random sequence: whole numbers 0 to 32767, seeded the
// way the original C library seeds, so a seed gives the same sequence on every
// machine (the C library here has another range and is not used).
class GameRandom
{
public:
    static constexpr int MAX_VALUE = 32767;

    // Where the game's own seeds come from: the current time in whole seconds
    // unless a program installs another source (the tests pin one, so a run
    // can be replayed).
    using SeedSource = unsigned (*)();

    // Sequence
    static void Seed(unsigned p_seed);
    static int Next();

    // Seeding as the game does
    // Seeds from the source: what the level and every brain do when made.
    static void SeedFromClock();
    // Null brings back the clock; answers the source it replaces.
    static SeedSource SetSeedSource(SeedSource p_source);
};
