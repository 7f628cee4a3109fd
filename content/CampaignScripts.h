#pragma once
#include <string>

// The two campaign files: the single-player campaign "Campaign/zephrane.ini"
// and the two-pilot campaign "multiplayer/multiplayer.ini". The levels,
// shops and enemy types they name are generated beside them.
class CampaignScripts
{
public:
    static std::string SinglePlayer();
    static std::string Multiplayer();
    // Writes both under p_root; false when either could not be written.
    static bool WriteAll(const std::string& p_root);
};
