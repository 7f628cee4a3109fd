/*
 * Puts the ship, the two-pilot flags, the kill tally and the campaign file and names back to
 * empty.
 */
#include "support/CampaignState.h"

#include "world/ships/KillTally.h"
#include "world/campaign/Mission.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"

void CampaignState::Reset()
{
    g_player.reset();
    g_multiplayer = 0;
    g_currentPlayer = 0;
    g_killTally.Reset();
    g_mission.SetFile(nullptr);
    g_mission.ClearNames();
}
