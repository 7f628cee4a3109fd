/*
 * Static helpers that find the running level through the application's current mode, then either
 * hand an object to that level or delete it, so an object made outside mission play is not left
 * unowned.
 */
#include "world/space/MissionHost.h"

#include "engine/shell/Application.h"
#include "engine/shell/Mode.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"

namespace
{
constexpr int MISSION_MODE_ID = 2;
}

MissionHost::~MissionHost() = default;

bool MissionHost::InMissionPlay()
{
    return g_app != nullptr && g_app->GetModeId() == MISSION_MODE_ID;
}

Level* MissionHost::CurrentLevel()
{
    if (!InMissionPlay())
        return nullptr;
    // A mode with the mission id that does not derive from MissionHost yields null.
    auto* host = dynamic_cast<MissionHost*>(g_app->GetMode());
    return host != nullptr ? host->GetLevel() : nullptr;
}

void MissionHost::AddToLevel(Entity* p_object, int p_kind)
{
    if (p_object == nullptr)
        return;
    if (Level* level = CurrentLevel())
        level->AddObject(p_object, p_kind);
    else
        delete p_object;
}
