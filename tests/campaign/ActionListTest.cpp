#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/DataErrors.h"
#include "formats/PathResolver.h"
#include "support/ScratchFolder.h"
#include "world/campaign/Mission.h"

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
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        DataErrors::Clear();
    }
    void TearDown() override
    {
        PathResolver::SetSettleTime(PathResolver::SETTLE_TIME);
        DataErrors::Clear();
        ScratchFolder::TearDown();
    }

    // Writes the file in place (same inode) and gives it a modification
    // time of p_seconds.
    static void Rewrite(const std::string& p_content, time_t p_seconds)
    {
        FILE* file = std::fopen("campaign.ini", "r+b");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(::ftruncate(::fileno(file), 0), 0);
        ASSERT_EQ(std::fwrite(p_content.data(), 1, p_content.size(), file), p_content.size());
        std::fclose(file);
        SetTime(p_seconds);
    }

    static void SetTime(time_t p_seconds)
    {
        const timespec times[2] = {{p_seconds, 0}, {p_seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, "campaign.ini", times, 0), 0);
    }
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

TEST_F(ActionListTest, AFileThatCannotBeReadHasNoListsAndIsNamed)
{
    MakeFile("campaign.ini", HEAD + "L_1=a\n");
    Mission mission("campaign.ini");
    std::filesystem::remove("campaign.ini");
    EXPECT_EQ(mission.ReadActions("L"), Lines{});
    // Missing, the file reads as empty without a word, as at start-up.
    EXPECT_TRUE(DataErrors::GetLines().empty());
    std::filesystem::create_directory("campaign.ini");
    EXPECT_EQ(mission.ReadActions("L"), Lines{});
    EXPECT_EQ(mission.ReadActions(nullptr), Lines{});
    EXPECT_EQ(DataErrors::GetLines(), Lines{"campaign.ini: Is a directory"});
}

// Kept between reads, the file is read again whenever it is not the same
// file, unchanged: another modification time, size or file. The clock of
// the file system is scripted: every stamp counts as settled at once, so
// only what the stamp holds decides.
TEST_F(ActionListTest, AFileChangedOnDiskIsReadAgain)
{
    PathResolver::SetSettleTime(-3'600'000'000'000);
    MakeFile("campaign.ini", HEAD + "L_1=money 1\n");
    SetTime(1'000'000'000);
    Mission mission("campaign.ini");
    EXPECT_EQ(mission.ReadActions("L"), Lines{"money 1"});

    Rewrite(HEAD + "L_1=money 2\n", 1'000'000'001);
    EXPECT_EQ(mission.ReadActions("L"), Lines{"money 2"}) << "another modification time";
    Rewrite(HEAD + "L_1=money 33\n", 1'000'000'001);
    EXPECT_EQ(mission.ReadActions("L"), Lines{"money 33"}) << "another size";
    MakeFile("other.ini", HEAD + "L_1=money 44\n");
    std::filesystem::rename("other.ini", "campaign.ini");
    SetTime(1'000'000'001);
    EXPECT_EQ(mission.ReadActions("L"), Lines{"money 44"}) << "another file";
    mission.SetFile("CAMPAIGN.INI");
    EXPECT_EQ(mission.ReadActions("L"), Lines{"money 44"});
    // A mission load sees the same file as the lists.
    Rewrite("[Entry]\nFirstMission=M\n[M]\nObj1=dead x L\nObj2=dead y L\nL_1=money 55\n", 1'000'000'002);
    mission.LoadFirstMission();
    EXPECT_EQ(mission.GetObjectives().size(), 2u);
    EXPECT_EQ(mission.ReadActions("L"), Lines{"money 55"});
}

// Changes within one tick of the file system's clock look alike: a file
// changed that recently is read again at every look, whatever its stamp.
TEST_F(ActionListTest, AFileChangedTooRecentlyToTellIsReadEveryTime)
{
    MakeFile("campaign.ini", HEAD + "L_1=money 1\n");
    SetTime(1'000'000'000);
    Mission mission("campaign.ini");
    EXPECT_EQ(mission.ReadActions("L"), Lines{"money 1"});
    // Same inode, size and modification time: only the change time, from
    // the same coarse clock, could tell.
    Rewrite(HEAD + "L_1=money 2\n", 1'000'000'000);
    EXPECT_EQ(mission.ReadActions("L"), Lines{"money 2"});
}
}
