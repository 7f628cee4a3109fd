#pragma once
#include "world/ships/HullAnimation.h"
#include "world/ships/Ship.h"

struct EnemyRecord;

// The ships of the level's enemies and of spawners: hostile ships whose hull
// animation, speeds, weapon, armour, shield, brain, faction and collision box
// come from one enemy file (.nme, read by EnemyRecord). A file without a
// whole box (the game file editor writes only the fields up to the faction)
// gets its hull frame's size at (0, 0) as its box.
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
    // The same from a file already read and its hull already probed: the
    // level reads each file once, however many ships name it.
    void LoadRecord(const EnemyRecord& p_record, const HullAnimation::Frames& p_hull);
};
