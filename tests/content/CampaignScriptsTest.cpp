/*
 * Generates the campaign scripts, campaign levels and mission levels into a scratch folder, then
 * walks each campaign through Mission. The walk starts at the first mission and follows the one
 * win condition of each mission to "endgame". At every step it checks the script against itself
 * and against the level file the mission names: objects, objective counts, action lists and the
 * player's death as a lose condition. Full campaigns (five missions or more) must also give every
 * mission its own level, use every condition kind, and use exactly the three action verbs. These
 * checks read raw keys from the script through Profile::GetString, alongside what Mission parsed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/CampaignLevels.h"
#include "content/CampaignScripts.h"
#include "content/MissionLevels.h"
#include "formats/LevelFile.h"
#include "formats/Profile.h"
#include "support/ScratchFolder.h"
#include "world/campaign/Mission.h"

namespace
{
class CampaignScriptsTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        // An empty file is placed under each of these folders before the three writers run. Any
        // writer failing, or reporting errors, stops the test.
        ScratchFolder::SetUp();
        MakeFile("Campaign/keep", "");
        MakeFile("multiplayer/keep", "");
        MakeFile("Entity/keep", "");
        ASSERT_TRUE(CampaignScripts::WriteAll("."));
        std::vector<std::string> errors;
        ASSERT_TRUE(CampaignLevels::WriteAll(".", errors));
        ASSERT_TRUE(MissionLevels::WriteAll(".", errors));
    }

    // Follows the first win line of every mission from the first one to
    // "endgame": every line must be kept and every action list must exist.
    void Walk(const char* p_file, size_t p_missions)
    {
        SCOPED_TRACE(p_file);
        Mission mission(p_file);
        std::set<std::string> seen;
        std::set<int32_t> kinds;
        std::set<std::string> actions;
        std::set<std::string> levels;
        for (;;)
        {
            const std::string name = mission.GetMissionName();
            SCOPED_TRACE(name);
            // A name seen twice means the win chain leads back to an earlier mission, so the walk
            // would never end.
            ASSERT_TRUE(seen.insert(name).second) << "the campaign loops";
            EXPECT_NE(mission.GetBriefing(), "Hey, you forgot to add a briefing.");
            // The level is there, and holds every object the script names.
            LevelFile level;
            ASSERT_EQ(level.Read(mission.GetLevelFile().c_str()), LevelFile::ReadResult::LOADED);
            // "player" is always a valid name, besides every entity and enemy the level file
            // lists.
            std::set<std::string> names = {"player"};
            for (const LevelFile::Entity& entity : level.m_entities)
                names.insert(entity.m_name);
            for (const LevelFile::Enemy& enemy : level.m_enemies)
                names.insert(enemy.m_name);
            auto named = [&](const MissionCondition& p_condition) {
                // DEAD and TOUCHING conditions must name objects present in the level, and KILLED
                // may not ask for more kills than the level has enemies.
                if (p_condition.m_kind == MissionCondition::DEAD || p_condition.m_kind == MissionCondition::TOUCHING)
                {
                    EXPECT_EQ(names.count(p_condition.m_first.m_text), 1u) << p_condition.m_first.m_text;
                }
                if (p_condition.m_kind == MissionCondition::TOUCHING)
                {
                    EXPECT_EQ(names.count(p_condition.m_second.m_text), 1u) << p_condition.m_second.m_text;
                }
                if (p_condition.m_kind == MissionCondition::KILLED)
                {
                    EXPECT_GE(static_cast<int>(level.m_enemies.size()), p_condition.m_first.m_integer);
                }
            };
            for (const auto* list :
                 {&mission.GetObjectives(), &mission.GetWinConditions(), &mission.GetLoseConditions()})
                for (const MissionCondition& condition : *list)
                    named(condition);
            if (p_missions >= 5)
            {
                EXPECT_TRUE(levels.insert(mission.GetLevelFile()).second) << "two missions share a level";
            }
            EXPECT_NE(mission.GetShopFile(), "Campaign/default_shop.shp");
            int keys = 0;
            char buffer[1024];
            // Counts the raw keys Obj1, Obj2, … until one reads as empty. The parsed objective
            // list must match that count, so a line the parser dropped shows here.
            while (Profile::GetString(name.c_str(), ("Obj" + std::to_string(keys + 1)).c_str(), "", buffer,
                                      sizeof buffer, p_file) > 0)
                ++keys;
            EXPECT_EQ(mission.GetObjectives().size(), static_cast<size_t>(keys)) << "a dropped objective line";
            EXPECT_GT(keys, 0);
            for (const MissionCondition& objective : mission.GetObjectives())
            {
                kinds.insert(objective.m_kind);
                // The tail names the objective's action list; "-" means it has none.
                const std::string list = *objective.m_tail;
                if (list == "-")
                    continue;
                // Reads the list's entries list_1, list_2, … until one is empty, collecting the
                // first word of each as its action verb.
                for (int n = 1; Profile::GetString(name.c_str(), (list + "_" + std::to_string(n)).c_str(), "", buffer,
                                                   sizeof buffer, p_file) > 0;
                     ++n)
                {
                    actions.insert(std::string(buffer).substr(0, std::string(buffer).find(' ')));
                }
                // A named list must have at least its first entry, or the objective would trigger
                // nothing.
                EXPECT_GT(Profile::GetString(name.c_str(), (list + "_1").c_str(), "", buffer, sizeof buffer, p_file),
                          0u)
                    << list;
            }
            bool diesWithThePlayer = false;
            for (const MissionCondition& lose : mission.GetLoseConditions())
            {
                kinds.insert(lose.m_kind);
                // Every mission must be lost when the player dies.
                diesWithThePlayer |= lose.m_kind == MissionCondition::DEAD && lose.m_first.m_text == "player";
            }
            EXPECT_TRUE(diesWithThePlayer);
            ASSERT_EQ(mission.GetWinConditions().size(), 1u);
            const MissionCondition& win = mission.GetWinConditions().front();
            kinds.insert(win.m_kind);
            // The win condition's tail is the next mission's name, or "endgame" after the last
            // one.
            if (*win.m_tail == "endgame")
                break;
            // Replaces the mission's data in place, so the next pass reads the following mission.
            mission.LoadMission(win.m_tail->c_str());
        }
        EXPECT_EQ(seen.size(), p_missions);
        if (p_missions >= 5)
        {
            // Only a full campaign is expected to use every condition kind; the three-mission
            // two-pilot campaign is not.
            EXPECT_EQ(kinds.size(), static_cast<size_t>(MissionCondition::NUM_KINDS));
            EXPECT_EQ(actions, (std::set<std::string>{"activate", "message", "money"}));
        }
    }
};

TEST_F(CampaignScriptsTest, TheSinglePlayerCampaignRunsFromItsFirstMissionToTheEnd)
{
    Walk("Campaign/zephrane.ini", 5);
    // One briefing shows a percent sign, written doubled.
    EXPECT_NE(CampaignScripts::SinglePlayer().find("%%"), std::string::npos);
}

TEST_F(CampaignScriptsTest, TheTwoPilotCampaignHasThreeMissions)
{
    Walk("multiplayer/multiplayer.ini", 3);
}
}
