#pragma once

#include <cstdint>

// The generator's own random sequence (a 64-bit linear congruential state
// with a permuted output). Everything it makes is drawn from seeded
// instances of this, never from the standard library's distributions, whose
// results differ between library versions: the data folder must come out
// byte for byte the same on every machine.
class SeededRandom
{
public:
    explicit SeededRandom(uint64_t p_seed);

    // Draws
    uint32_t NextU32();
    // Uniform in [0, 1).
    float NextFloat();
    // Uniform in [p_low, p_high).
    float Range(float p_low, float p_high);
    // Whole number in [p_low, p_high], both included.
    int RangeInt(int p_low, int p_high);

private:
    uint64_t m_state;
};
