/*
 * Builds one-line strings from a mission's objectives and objective texts for compact comparisons
 * in tests.
 */
#include "support/CampaignText.h"

#include "world/campaign/Mission.h"

std::string CampaignText::Objectives(const Mission& p_mission)
{
    std::string out;
    for (const MissionCondition& objective : p_mission.GetObjectives())
        out += std::to_string(objective.m_id) + (objective.m_active ? "a" : "-") + (objective.m_completed ? "c" : "-") +
               " ";
    return out;
}

std::string CampaignText::Texts(const Mission& p_mission)
{
    std::string out;
    // Texts come out in the order the mission's container iterates them.
    for (const auto& [id, text] : p_mission.GetObjectiveTexts())
        out += std::to_string(id) + ":" + text + "|";
    return out;
}
