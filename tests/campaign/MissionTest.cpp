/*
 * Drives Mission through campaign files written into a scratch folder: loading defaults and cut
 * values, objective and condition lists, Check results, Advance, and action lists run by name.
 * WriteMission writes an Entry section naming mission M, so every Mission built from c.ini loads
 * M, and rewriting the file then calling LoadMission reloads it partway through a test. The
 * registry maps names to entities, and a name missing from it counts as dead, so tests add and
 * clear entries to steer conditions. CampaignText renders each objective as its id followed by an
 * active flag and a completed flag, and each listed text as its id and text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CampaignText.h"

#include "support/ScratchFolder.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/hud/MissionPlay.h"

namespace
{
class MissionTest : public ScratchFolder
{
protected:
    void TearDown() override
    {
        // Names kept by the global g_mission are cleared before the folder goes, so none carry
        // into the next test.
        g_mission.ClearNames();
        ScratchFolder::TearDown();
    }

    // A campaign of one mission "M" with the given keys.
    static void WriteMission(const std::string& p_keys, const std::string& p_more = "")
    {
        MakeFile("c.ini", "[Entry]\nFirstMission=M\n[M]\n" + p_keys + p_more);
    }

    static std::string Objectives(const Mission& p_mission) { return CampaignText::Objectives(p_mission); }
    static std::string Texts(const Mission& p_mission) { return CampaignText::Texts(p_mission); }
};

TEST_F(MissionTest, MissingFileSectionAndKeysGiveTheDefaults)
{
    // No file at all, an Entry naming a missing section, and a file with no Entry section.
    for (const char* content : {"", "[Entry]\nFirstMission=Nowhere\n", "[Other]\nLevel=x.lvl\n"})
    {
        SCOPED_TRACE(content);
        if (*content != '\0')
            MakeFile("c.ini", content);
        Mission mission("c.ini");
        // Only the Entry case changes the first mission's name; the other two fall back to
        // Mission1.
        EXPECT_EQ(mission.GetFirstMissionName(), *content == '[' && content[1] == 'E' ? "Nowhere" : "Mission1");
        EXPECT_EQ(mission.GetLevelFile(), "Campaign/test.lvl");
        EXPECT_EQ(mission.GetBriefing(), "Hey, you forgot to add a briefing.");
        EXPECT_EQ(mission.GetShopFile(), "Campaign/default_shop.shp");
        EXPECT_TRUE(mission.GetObjectives().empty());
        EXPECT_TRUE(mission.GetWinConditions().empty());
        EXPECT_TRUE(mission.GetLoseConditions().empty());
        EXPECT_FALSE(mission.GetNextMission().has_value());
    }
}

TEST_F(MissionTest, ValuesAreCutToTheirBuffers)
{
    const std::string longName(80, 'l');
    const std::string longBrief(5000, 'b');
    // The win line's tail is cut with the line: 126 characters in all.
    const std::string winLine = "objectives * " + std::string(200, 'n');
    WriteMission("level=" + longName + "\nSHOP=" + longName + "\nBrief=" + longBrief + "\nWin1=" + winLine +
                 "\nLose1=dead player\n");
    Mission mission("c.ini");
    EXPECT_EQ(mission.GetMissionName(), "M");
    // The "Campaign/" prefix takes 9 characters, so only 54 of the 80 fit, 63 in all.
    EXPECT_EQ(mission.GetLevelFile(), "Campaign/" + std::string(54, 'l'));
    EXPECT_EQ(mission.GetShopFile(), "Campaign/" + std::string(54, 'l'));
    // The briefing keeps 4095 of its 5000 characters.
    EXPECT_EQ(mission.GetBriefing(), std::string(4095, 'b'));
    ASSERT_EQ(mission.GetWinConditions().size(), 1u);
    // "objectives * " is 13 characters, leaving 113 of the 126 for the tail.
    EXPECT_EQ(mission.GetWinConditions().front().m_tail, std::string(126 - 13, 'n'));
    EXPECT_EQ(mission.GetLoseConditions().size(), 1u);
    // A lose line needs no tail word: "dead player" is kept with none.
    EXPECT_FALSE(mission.GetLoseConditions().front().m_tail.has_value());
}

TEST_F(MissionTest, ObjectiveIdsCountKeptLinesWhileTextsGoByKeyNumber)
{
    const struct
    {
        const char* keys;
        const char* objectives;
        const char* texts;
    } cases[] = {
        // A gap ends the list.
        {"Obj1=dead a -\nObj1_text=First\nObj3=dead c -\nObj3_text=Third\n", "1a- ", "1:First|"},
        // A dropped line shifts the ids after it, not the texts' keys.
        {"Obj1=dead a -\nObj1_text=First\nObj2=bogus line\nObj2_text=Second\nObj3=dead c -\nObj3_text=Third\n",
         "2a- 1a- ", "1:First|2:Third|"},
        // Empty text: inactive and unlisted; "-": active and unlisted.
        {"Obj1=dead a -\nObj2=dead b -\nObj2_text=-\nObj3=dead c -\nObj3_text=  Find it  \n", "3a- 2a- 1-- ",
         "3:Find it|"},
    };
    // In the second case Obj3 becomes id 2 yet still shows Obj3_text. In the third, Obj1 has no
    // text and stays off, and Obj3's text loses its outer blanks.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys);
        WriteMission(c.keys);
        Mission mission("c.ini");
        EXPECT_EQ(Objectives(mission), c.objectives);
        EXPECT_EQ(Texts(mission), c.texts);
    }
}

// Win2 has no tail and Lose2 no number, so both drop; each list starts from its highest kept key,
// Win3 and Lose3.
TEST_F(MissionTest, ListsPutTheHighestKeyFirstAndDropBadLines)
{
    WriteMission("Win1=dead a First\nWin2=dead b\nWin3=dead c Third\nLose1=dead d\nLose2=timepassed x\n"
                 "Lose3=timepassed 5\n");
    Mission mission("c.ini");
    ASSERT_EQ(mission.GetWinConditions().size(), 2u);
    EXPECT_EQ(mission.GetWinConditions().front().m_tail, "Third");
    EXPECT_EQ(mission.GetWinConditions().back().m_tail, "First");
    ASSERT_EQ(mission.GetLoseConditions().size(), 2u);
    EXPECT_EQ(mission.GetLoseConditions().front().m_kind, MissionCondition::TIME_PASSED);
}

TEST_F(MissionTest, TheHighestTrueWinSetsTheNextMissionAndHidesALoss)
{
    // Every named object is dead: no level put it in the registry.
    WriteMission("Win1=dead a Low\nWin2=dead b High\nLose1=dead player\n");
    Mission mission("c.ini");
    // Both wins hold, and so does the lose line, yet the result is WON, with the higher Win2's
    // tail as the next mission.
    EXPECT_EQ(mission.Check(nullptr), Mission::WON);
    EXPECT_EQ(mission.GetNextMission(), "High");
    // Later wins leave the next mission as it was first set.
    Entity alive;
    mission.GetRegistry()["b"] = &alive;
    // With b alive only Win1 holds, but its tail Low does not replace High.
    EXPECT_EQ(mission.Check(nullptr), Mission::WON);
    EXPECT_EQ(mission.GetNextMission(), "High");
    mission.GetRegistry().clear();
}

TEST_F(MissionTest, AdvanceLoadsTheNextMissionUntilEndgameInAnyCase)
{
    MakeFile("c.ini", "[Entry]\nFirstMission=A\n[A]\nBrief=One\nWin1=dead x B\n[B]\nBrief=Two\nWin1=dead x EndGame\n");
    Mission mission("c.ini");
    // No win yet, so there is no next mission to advance to.
    EXPECT_FALSE(mission.Advance());
    EXPECT_EQ(mission.Check(nullptr), Mission::WON);
    EXPECT_TRUE(mission.Advance());
    EXPECT_EQ(mission.GetMissionName(), "B");
    EXPECT_EQ(mission.GetBriefing(), "Two");
    EXPECT_FALSE(mission.GetNextMission().has_value());
    EXPECT_EQ(mission.Check(nullptr), Mission::WON);
    // B's tail is EndGame in mixed case, which Advance refuses, leaving B loaded.
    EXPECT_FALSE(mission.Advance());
    EXPECT_EQ(mission.GetMissionName(), "B");
    EXPECT_EQ(mission.GetBriefing(), "Two");
    // LoadFirstMission goes back to the Entry's mission A.
    mission.LoadFirstMission();
    EXPECT_EQ(mission.GetBriefing(), "One");
    // A name taken from the mission's own win line, which loading frees.
    mission.LoadMission(mission.GetWinConditions().front().m_tail->c_str());
    EXPECT_EQ(mission.GetMissionName(), "B");
    EXPECT_EQ(mission.GetBriefing(), "Two");
}

TEST_F(MissionTest, ObjectiveMasks)
{
    // Three objectives, each completed by the death of its own name.
    WriteMission("Obj1=dead a -\nObj1_text=-\nObj2=dead b -\nObj2_text=-\nObj3=dead c -\nObj3_text=-\n");
    Mission mission("c.ini");
    Entity alive;
    mission.GetRegistry()["b"] = &alive;
    EXPECT_FALSE(mission.ObjectivesDone(5));
    EXPECT_FALSE(mission.AllObjectivesDone());
    Level level;
    MissionPlay play;
    play.m_pLevel = &level;
    mission.Check(&play);
    // b is alive, so only objectives 1 and 3 complete.
    EXPECT_EQ(Objectives(mission), "3ac 2a- 1ac ");
    EXPECT_TRUE(mission.ObjectivesDone(5));
    // Mask 8 names an objective 4 that does not exist, and 7 includes the unfinished objective 2.
    EXPECT_FALSE(mission.ObjectivesDone(8));
    EXPECT_FALSE(mission.ObjectivesDone(7));
    EXPECT_FALSE(mission.AllObjectivesDone());
    // Bits wrap at 32: objective 1 also clears bit 0 of a mask naming 33.
    EXPECT_TRUE(mission.ObjectivesDone(1u));
    mission.GetRegistry().clear();
    mission.Check(&play);
    // Once b counts as dead, the next Check completes objective 2 too, yet mask 8 still fails.
    EXPECT_TRUE(mission.AllObjectivesDone());
    EXPECT_FALSE(mission.ObjectivesDone(8));

    WriteMission("Win1=objectives * Next\n");
    mission.LoadMission("M");
    // Reloaded with no objectives, "objectives *" wins at once.
    EXPECT_EQ(mission.Check(nullptr), Mission::WON);
}

TEST_F(MissionTest, ObjectivesAreOnlyUpdatedDuringMissionPlay)
{
    WriteMission("Obj1=dead a -\nObj1_text=Gone\nWin1=objectives * Next\n");
    Mission mission("c.ini");
    // Without mission play the objective stays untested, so the objectives win cannot hold.
    EXPECT_EQ(mission.Check(nullptr), Mission::RUNNING);
    EXPECT_EQ(Objectives(mission), "1a- ");
    MissionPlay play;
    // With play the objective completes and the win follows in the same Check.
    EXPECT_EQ(mission.Check(&play), Mission::WON);
    EXPECT_EQ(Objectives(mission), "1ac ");
}

TEST_F(MissionTest, WorldConditionsReadTheLevel)
{
    WriteMission("Obj1=killed 2 x -\nObj1_text=-\nObj2=killed * x -\nObj2_text=-\nObj3=timepassed 30 -\nObj3_text=-\n");
    Mission mission("c.ini");
    Level level;
    level.SetEnemiesLoaded(1);
    MissionPlay play;
    play.m_pLevel = &level;
    mission.Check(&play);
    EXPECT_EQ(Objectives(mission), "3a- 2a- 1a- ");
    // Two hostiles die in one frame while one was left: "*" never holds,
    // while the count goes on.
    level.DecrementHostiles();
    level.DecrementHostiles();
    EXPECT_EQ(level.GetHostilesLeft(), -1);
    level.Update(29.5f);
    mission.Check(&play);
    // Two kills complete objective 1, while 29.5 seconds is short of 30.
    EXPECT_EQ(Objectives(mission), "3a- 2a- 1ac ");
    level.Update(0.5f);
    mission.Check(&play);
    // The extra half second reaches 30 and completes objective 3.
    EXPECT_EQ(Objectives(mission), "3ac 2a- 1ac ");
    // Outside mission play the world's tests answer false.
    WriteMission("Win1=killed 0 x A\nWin2=timepassed 0 B\nWin3=touching a b C\n");
    mission.LoadMission("M");
    EXPECT_EQ(mission.Check(nullptr), Mission::RUNNING);
    // A level that did not load has no grid: nothing touches, even two
    // live objects at one place.
    Entity a;
    Entity b;
    mission.GetRegistry()["a"] = &a;
    mission.GetRegistry()["b"] = &b;
    // Touching fails for want of a grid, so the highest true win is Win2, timepassed 0, and its
    // tail B becomes the next mission.
    EXPECT_EQ(mission.Check(&play), Mission::WON);
    EXPECT_EQ(mission.GetNextMission(), "B");
    mission.GetRegistry().clear();
}

TEST_F(MissionTest, AnActionLetsALaterObjectiveCompleteInTheSameWalk)
{
    WriteMission("Obj1=dead a first\nObj1_text=First\nObj2=dead b second\nObj2_text=Second\nObj3=dead c -\n",
                 "second_1=activate 3\nfirst_1=activate 3\n");
    Mission mission("c.ini");
    MissionPlay play;
    // Objective 2 comes before 1 in the walk, 3 before both: 3 is switched
    // on by 2 but tested again only in the next frame.
    mission.Check(&play);
    EXPECT_EQ(Objectives(mission), "3a- 2ac 1ac ");
    mission.Check(&play);
    EXPECT_EQ(Objectives(mission), "3ac 2ac 1ac ");

    WriteMission("Obj1=dead a -\nObj2=dead b unlock\nObj2_text=Second\n", "unlock_1=activate 1 Now the first\n");
    mission.LoadMission("M");
    mission.Check(&play);
    EXPECT_EQ(Objectives(mission), "2ac 1ac ");
    // Objective 2's action switches on objective 1 with its own text, taken to the line's end with
    // a trailing blank. Objective 1, walked after 2, completes in the same Check.
    EXPECT_EQ(Texts(mission), "2:Second|1:Now the first |");
}

TEST_F(MissionTest, ActionListsAreReadFromTheFileWhenTheyRun)
{
    WriteMission("Obj1=dead a -\nObj2=dead b -\nObj3=dead c -\n", "go_1=activate 1\ngo_3=activate 3\n");
    Mission mission("c.ini");
    mission.RunActions("-", nullptr);
    mission.RunActions(nullptr, nullptr);
    // Neither "-" nor a null name runs a list, so all three stay off.
    EXPECT_EQ(Objectives(mission), "3-- 2-- 1-- ");
    // A gap ends the list; an edit made after loading counts.
    WriteMission("Obj1=dead a -\nObj2=dead b -\nObj3=dead c -\n",
                 "GO_1=activate 1\ngo_2=activate 2\ngo_4=activate 3\n");
    mission.RunActions("go", nullptr);
    // GO_1 matches go in any case and go_2 follows, but go_4 comes after the gap and is never
    // read, so objective 3 stays off.
    EXPECT_EQ(Objectives(mission), "3-- 2a- 1a- ");
}

}
