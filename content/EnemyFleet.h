#pragma once

#include <string>
#include <vector>

// The enemy ships of the default data: their hull frames under "Art/ships"
// (a preview bitmap "<stem>.bmp", whose name is the hull's base name, and the
// animation frames named after it) and one enemy file each, "Entity/air000.nme"
// on without gaps. air000 is the fighter that spawners launch.
class EnemyFleet
{
public:
    // Writes every enemy's frames and file under p_root; false (with the
    // reasons in p_errors) when a file cannot be written.
    static bool WriteAll(const std::string& p_root, std::vector<std::string>& p_errors);
    // The enemy files written, relative to the root ("Entity/air000.nme", ...).
    static std::vector<std::string> Files();
};
