#pragma once
#include <cstdint>
#include <string>

// Enemy file bytes written out by hand for fixtures: the ten fields the game
// file editor keeps, little-endian, strings with one length byte.
struct EnemyBytes
{
    std::string image;
    uint16_t minSpeed = 0;
    uint16_t maxSpeed = 0;
    uint16_t maxAccel = 0;
    uint16_t rotInc = 0;
    std::string weapon;
    uint32_t health = 0;
    uint32_t shields = 0;
    uint8_t ai = 0;
    uint8_t faction = 1;

    std::string Bytes() const
    {
        std::string bytes;
        auto put = [&bytes](uint32_t p_value, int p_count) {
            for (int i = 0; i < p_count; ++i)
                bytes.push_back(static_cast<char>((p_value >> (8 * i)) & 0xFF));
        };
        put(static_cast<uint32_t>(image.size()), 1);
        bytes += image;
        put(minSpeed, 2);
        put(maxSpeed, 2);
        put(maxAccel, 2);
        put(rotInc, 2);
        put(static_cast<uint32_t>(weapon.size()), 1);
        bytes += weapon;
        put(health, 4);
        put(shields, 4);
        put(ai, 1);
        put(faction, 1);
        return bytes;
    }
};
