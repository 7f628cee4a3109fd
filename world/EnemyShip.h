#pragma once
#include "world/Ship.h"

// The ships of the level's enemies and of spawners: hostile ships whose hull
// animation, speeds, weapon, armour, shield, brain, faction and collision box
// come from one enemy file (.nme). The file is little-endian, packed, with
// length-prefixed strings: hull image base name, minimum speed, maximum
// speed, maximum acceleration, rotation (u16 each), weapon name, health,
// shields (u32 each), brain index, faction (u8 each), then the collision box
// (i16 x, i16 y, u16 width, u16 height). The game file editor writes only the
// fields up to the faction; such a file gets its hull frame's size at (0, 0)
// as its box.
class EnemyShip : public Ship
{
public:
    // Moving at 500 with heading 90 until placed.
    EnemyShip();

    // Always hostile, whatever its faction: hostility counts for the level,
    // the faction for collisions.
    bool IsHostile() const override;

    // Reads an enemy file into the ship; false for a null path or a file that
    // does not open. A short file leaves what reads past the end give.
    bool Load(const char* p_path) override;
};
