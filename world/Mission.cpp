/*
 * Defines the global campaign object, whose name registry can be emptied.
 */
#include "world/Mission.h"

Mission g_mission;

Mission::Mission() = default;

Mission::~Mission() = default;

void Mission::ClearNames()
{
    m_registry.clear();
}
