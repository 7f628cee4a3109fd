/*
 * Finds the running mission's play, returned only when mission play is active and the current mode
 * implements Host.
 */
#include "world/hud/MissionPlay.h"

#include "engine/shell/Application.h"
#include "engine/shell/Mode.h"
#include "world/space/MissionHost.h"

MissionPlay::Host::~Host() = default;

const MissionPlay* MissionPlay::Current()
{
    if (!MissionHost::InMissionPlay())
        return nullptr;
    const auto* host = dynamic_cast<const Host*>(g_app->GetMode());
    return host != nullptr ? &host->GetPlay() : nullptr;
}
