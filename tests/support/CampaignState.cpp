#include "support/CampaignState.h"

#include "world/KillTally.h"
#include "world/Mission.h"
#include "world/PlayState.h"
#include "world/PlayerShip.h"

void CampaignState::Reset()
{
    g_player.reset();
    g_multiplayer = 0;
    g_currentPlayer = 0;
    g_killTally.Reset();
    g_mission.SetFile(nullptr);
    g_mission.ClearNames();
}
