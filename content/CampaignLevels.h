#pragma once

#include <string>
#include <vector>

// The levels of the default campaign, written with the level-file codec into
// "Campaign": "test.lvl" (the default level) and the missions' levels, each
// 80 x 80 tiles of 128 pixels, with placed beacons and stations and
// enemies from the generated enemy files.
class CampaignLevels
{
public:
    // False (with the reasons in p_errors) when a level cannot be written.
    static bool WriteAll(const std::string& p_root, std::vector<std::string>& p_errors);
    // The level files written, relative to the root ("Campaign/test.lvl", ...).
    static std::vector<std::string> Files();
};
