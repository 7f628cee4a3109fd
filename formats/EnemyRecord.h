#pragma once
#include <cstdint>
#include <string>

// An enemy file (.nme) as it lies on disk, with its one reader and writer;
// the game reads its ships from it and the generator writes the default
// fleet through it. Little-endian and packed, strings as a length byte and
// that many characters: hull image, minimum speed, maximum speed, maximum
// acceleration, rotation step (u16 each), weapon name, health, shields (u32
// each), brain index, faction (u8 each), then the collision box (i16 x, i16
// y, u16 width, u16 height). No drawing or window code here, so the editors
// and the generator share it with the game.
//
// A file that ends early fills the missing fields with zeros and empty
// texts, and is told to DataErrors when it ends inside the ten fields. A text ends at its first zero byte, whatever its length byte says.
// The game file editor writes the first ten fields only: a file that ends
// anywhere before the last byte of the box has no box.
struct EnemyRecord
{
    // Base name of the hull animation's frames (or one plain bitmap).
    std::string image;
    uint16_t minSpeed = 0;
    uint16_t maxSpeed = 0;
    uint16_t maxAcceleration = 0;
    // Degrees per second.
    uint16_t rotation = 0;
    // A weapon kind's name; empty for none.
    std::string weapon;
    uint32_t health = 0;
    uint32_t shields = 0;
    // 1 a spawner, any other value the combat brain.
    uint8_t brain = 0;
    // 0 friendly, 1 enemy.
    uint8_t faction = 0;
    // The collision box, kept only when the file holds all of it (the four
    // numbers are zero otherwise).
    bool hasBox = false;
    int16_t boxX = 0;
    int16_t boxY = 0;
    uint16_t boxWidth = 0;
    uint16_t boxHeight = 0;

    bool operator==(const EnemyRecord&) const = default;

    // Files (a game path, resolved)
    // False only when the file does not open.
    bool Read(const char* p_path);
    // The ten fields, then the box when the record has one; false when the
    // file cannot be written whole (the old file is then kept).
    bool Write(const char* p_path) const;
};
