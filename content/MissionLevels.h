#pragma once
#include <string>
#include <vector>

// The flight-school level of the campaign, "Campaign/training.lvl", and the
// target drone it holds: an enemy type of its own ("Entity/air005.nme", the
// number after the fleet's), unarmed and unable to move or turn, parked
// straight ahead of the player's start.
class MissionLevels
{
public:
    static constexpr const char* DRONE_FILE = "Entity/air005.nme";
    static constexpr const char* TRAINING_LEVEL = "Campaign/training.lvl";

    // Writes the drone's file and the level under p_root; false (with the
    // reasons in p_errors) when a file cannot be written.
    static bool WriteAll(const std::string& p_root, std::vector<std::string>& p_errors);
};
