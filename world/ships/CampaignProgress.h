#pragma once
#include <string>

// The campaign as a pilot's save sees it: the mission it stands at, and going
// on at a loaded pilot's mission. The campaign implements it and is handed to
// the player's ship by whoever makes the ship, so that the ships know nothing
// above them.
class CampaignProgress
{
public:
    virtual ~CampaignProgress();

    // Goes on at a loaded pilot's mission (null or empty: the first one).
    virtual void Resume(const char* p_mission) = 0;
    // The mission a saved pilot stands at.
    virtual const std::string& GetMissionName() const = 0;
};
