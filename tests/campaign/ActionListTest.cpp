#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "world/Mission.h"

// What an action list reads as, recorded for files that lean on the rules of
// the ini format: the lines a completed objective runs must stay exactly
// these however the campaign file is kept between reads.
namespace
{
using Lines = std::vector<std::string>;

struct ActionCase
{
    const char* name;
    std::string file;
    const char* list;
    Lines expected;
};

const std::string HEAD = "[Entry]\nFirstMission=M\n[M]\nObj1=dead x L\n";

std::vector<ActionCase> Cases()
{
    const std::string longValue(600, 'v');
    return {
        {"in order", HEAD + "L_1=money 1\nL_2=message 1 1 hi\n", "L", {"money 1", "message 1 1 hi"}},
        {"written out of order", HEAD + "L_3=c\nL_2=b\nL_1=a\n", "L", {"a", "b", "c"}},
        {"ten and more",
         HEAD + "L_1=1\nL_2=2\nL_3=3\nL_4=4\nL_5=5\nL_6=6\nL_7=7\nL_8=8\nL_9=9\nL_10=10\nL_11=11\n",
         "L",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"any case", HEAD + "l_1=a\nL_2=b\n", "l", {"a", "b"}},
        {"ends at a gap", HEAD + "L_1=a\nL_3=c\n", "L", {"a"}},
        {"ends at an empty value", HEAD + "L_1=a\nL_2=   \nL_3=c\n", "L", {"a"}},
        {"empty first", HEAD + "L_1=\nL_2=b\n", "L", {}},
        {"first of two wins", HEAD + "L_1=first\nl_1=second\n", "L", {"first"}},
        {"leading zero is another key", HEAD + "L_01=a\n", "L", {}},
        {"blanks trimmed, quotes taken off",
         HEAD + "  L_1 =   money 5  \nL_2=\"quoted \"\nL_3='single'\n",
         "L",
         {"money 5", "quoted ", "single"}},
        {"a name that only begins like it", HEAD + "LL_1=other\nL_1x=no\nL_1=yes\n", "L", {"yes"}},
        {"a list named like a key", HEAD + "L_1=a\nL_1_1=nested\n", "L_1", {"nested"}},
        {"cut to the buffer", HEAD + "L_1=" + longValue + "\n", "L", {longValue.substr(0, 510)}},
        {"a NUL ends the value", HEAD + std::string("L_1=mo\0ney\nL_2=b\n", 17), "L", {"mo", "b"}},
        {"other sections unseen", "[Entry]\nFirstMission=M\nL_1=entry\n[M]\nObj1=dead x L\n[N]\nL_1=other\n", "L", {}},
        {"a second section of the name unseen", HEAD + "L_1=a\n[m]\nL_2=b\n", "L", {"a"}},
        {"comments and lines without =", HEAD + "; L_1=comment\nL_1\nL_1=a\n", "L", {"a"}},
        {"crlf", "[Entry]\r\nFirstMission=M\r\n[M]\r\nL_1=a\r\nL_2=b\r\n", "L", {"a", "b"}},
        {"inner blank in the name", HEAD + "L_1=a\n", "L ", {}},
        {"outer blank in the name", HEAD + "L_1=a\n", "\tL", {"a"}},
        {"a name no key can hold", HEAD + "a=b_1=x\n", "a=b", {}},
        {"none", HEAD + "-_1=x\n", "-", {}},
        {"missing list", HEAD + "L_1=a\n", "Other", {}},
        {"many lists",
         HEAD + "act2499_1=no\nact2500_1=money 10\nact2500_2=message 5 0.05 gone\nact25000_1=no\n",
         "act2500",
         {"money 10", "message 5 0.05 gone"}},
    };
}

class ActionListTest : public ScratchFolder
{
};

TEST_F(ActionListTest, ListsReadAsTheyAlwaysHave)
{
    for (const ActionCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        MakeFile("campaign.ini", c.file);
        Mission mission("campaign.ini");
        ASSERT_EQ(mission.GetMissionName(), "M");
        EXPECT_EQ(mission.ReadActions(c.list), c.expected);
        // Asked again, the same.
        EXPECT_EQ(mission.ReadActions(c.list), c.expected);
    }
}

TEST_F(ActionListTest, AFileThatCannotBeReadHasNoLists)
{
    MakeFile("campaign.ini", HEAD + "L_1=a\n");
    Mission mission("campaign.ini");
    std::filesystem::remove("campaign.ini");
    EXPECT_EQ(mission.ReadActions("L"), Lines{});
    std::filesystem::create_directory("campaign.ini");
    EXPECT_EQ(mission.ReadActions("L"), Lines{});
    EXPECT_EQ(mission.ReadActions(nullptr), Lines{});
}
}
