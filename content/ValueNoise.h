#pragma once

#include <cstdint>
#include <vector>

// Smooth two-dimensional value noise on a seeded lattice, and its fractal
// sum, for nebulae, metal grain and soft variation in the art.
class ValueNoise
{
public:
    explicit ValueNoise(uint64_t p_seed);

    // One octave, about 0..1, smooth between lattice points one unit apart.
    float At(float p_x, float p_y) const;
    // p_octaves octaves, each twice the frequency and half the weight of the
    // one before; normalised to about 0..1.
    float Fractal(float p_x, float p_y, int p_octaves) const;

private:
    static constexpr int SIZE = 256;
    float Lattice(int p_x, int p_y) const;

    std::vector<float> m_values;
    std::vector<uint8_t> m_permutation;
};
