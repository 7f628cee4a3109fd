/*
 * Builds a seeded table of 256 random values and a shuffled, doubled permutation, then reads them
 * as smooth noise. Lattice hashes an integer point through the permutation into the table, At
 * blends four lattice values with quintic easing, and Fractal sums octaves of At. All state is set
 * in the constructor, so every later call only reads it.
 */
#include "content/ValueNoise.h"

#include "content/SeededRandom.h"

#include <cmath>
#include <utility>

ValueNoise::ValueNoise(uint64_t p_seed) : m_values(SIZE), m_permutation(SIZE * 2)
{
    SeededRandom random(p_seed);
    for (float& value : m_values)
        value = random.NextFloat();
    std::vector<uint8_t> order(SIZE);
    for (int i = 0; i < SIZE; ++i)
        order[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    // The shuffle runs from the top down, swapping each position with one drawn by RangeInt(0, i).
    for (int i = SIZE - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.RangeInt(0, i))]);
    // The permutation is doubled so that m_permutation[x] + y, at most 255 + 255 = 510, stays
    // inside Lattice's lookup.
    for (int i = 0; i < SIZE * 2; ++i)
        m_permutation[static_cast<size_t>(i)] = order[static_cast<size_t>(i % SIZE)];
}

float ValueNoise::Lattice(int p_x, int p_y) const
{
    // Masking works because SIZE is a power of two, and it wraps negatives too: -1 becomes 255, so
    // the noise repeats every 256 units.
    const int x = p_x & (SIZE - 1);
    const int y = p_y & (SIZE - 1);
    return m_values[m_permutation[static_cast<size_t>(m_permutation[static_cast<size_t>(x)] + y)]];
}

float ValueNoise::At(float p_x, float p_y) const
{
    const float fx = std::floor(p_x);
    const float fy = std::floor(p_y);
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(fy);
    float tx = p_x - fx;
    float ty = p_y - fy;
    // Quintic easing hides the lattice's grid lines.
    tx = tx * tx * tx * (tx * (tx * 6.0f - 15.0f) + 10.0f);
    ty = ty * ty * ty * (ty * (ty * 6.0f - 15.0f) + 10.0f);
    const float top = Lattice(x, y) + (Lattice(x + 1, y) - Lattice(x, y)) * tx;
    const float bottom = Lattice(x, y + 1) + (Lattice(x + 1, y + 1) - Lattice(x, y + 1)) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise::Fractal(float p_x, float p_y, int p_octaves) const
{
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    float frequency = 1.0f;
    for (int octave = 0; octave < p_octaves; ++octave)
    {
        // Each octave is shifted so the lattices' origins do not line up.
        sum += weight * At(p_x * frequency + 17.3f * static_cast<float>(octave),
                           p_y * frequency - 9.1f * static_cast<float>(octave));
        total += weight;
        weight *= 0.5f;
        frequency *= 2.0f;
    }
    // Zero octaves leave total at 0, so the result is 0 rather than a division by zero.
    return total > 0.0f ? sum / total : 0.0f;
}
