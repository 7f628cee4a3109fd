#pragma once
#include <string>

class Mission;

// A campaign's objectives and listed texts as short strings, so that a
// table of steps can say what it expects in one line each.
class CampaignText
{
public:
    // Each objective in list order as id, "a" or "-" (active), "c" or "-"
    // (completed) and a blank: "2ac 1a- ".
    static std::string Objectives(const Mission& p_mission);
    // Each listed text as "id:text|".
    static std::string Texts(const Mission& p_mission);
};
