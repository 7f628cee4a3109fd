/*
 * Steps a 64-bit linear congruential state and builds each 32-bit draw from the state before the
 * step; every float and range draw goes through NextU32, so one seed fixes every value.
 */
#include "content/SeededRandom.h"

namespace
{
constexpr uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr uint64_t INCREMENT = 1442695040888963407ULL;
} // namespace

SeededRandom::SeededRandom(uint64_t p_seed) : m_state(p_seed + INCREMENT)
{
    // One draw is thrown away, so the first value a caller sees comes from a state already stepped
    // past seed plus increment.
    NextU32();
}

uint32_t SeededRandom::NextU32()
{
    const uint64_t old = m_state;
    m_state = old * MULTIPLIER + INCREMENT;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    // The top five bits give a rotation of 0 to 31; masking with 31 keeps the left shift below 32
    // when the rotation is 0.
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float SeededRandom::NextFloat()
{
    // The top 24 bits over 2^24: the largest result is 16777215 / 16777216, so 1 is never reached.
    return static_cast<float>(NextU32() >> 8) / 16777216.0f;
}

float SeededRandom::Range(float p_low, float p_high)
{
    return p_low + (p_high - p_low) * NextFloat();
}

int SeededRandom::RangeInt(int p_low, int p_high)
{
    if (p_high <= p_low)
        return p_low;
    // Worked in 64 bits so p_high - p_low + 1 cannot overflow int; RangeInt(3, 5) gives span 3 and
    // returns 3 plus the draw modulo 3.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(p_high) - p_low) + 1u;
    return static_cast<int>(p_low + static_cast<int64_t>(NextU32() % span));
}
