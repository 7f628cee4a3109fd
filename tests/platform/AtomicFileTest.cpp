#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

#include "formats/AtomicFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

namespace
{
class AtomicFileTest : public ScratchFolder
{
protected:
    // The names in the folder.
    static std::set<std::string> Names()
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.insert(entry.path().filename().string());
        return names;
    }

    bool Save(const std::string& p_content)
    {
        AtomicFile file;
        if (!file.Begin(PathOf("pilot.sav")))
            return false;
        if (std::fwrite(p_content.data(), 1, p_content.size(), file.Stream()) != p_content.size())
            return false;
        return file.Commit();
    }
};

TEST_F(AtomicFileTest, AWriteBeyondTheFileSizeLimitFailsAndLeavesTheOldFileAlone)
{
    MakeFile("pilot.sav", "old");
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(Save(std::string(4096, 'n')));
    }
    EXPECT_EQ(ReadFile("pilot.sav"), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"pilot.sav"});
}

// A writer that goes on after a failed write (it did not look at the
// answer) and whose later writes and flush then succeed holds a file with a
// hole in it: it never takes the old file's place, and the failed write's
// error is the caller's to read, not a step of the commit.
TEST_F(AtomicFileTest, AStreamWhoseEarlierWriteFailedIsNeverCommitted)
{
    MakeFile("pilot.sav", "old");
    AtomicFile file;
    ASSERT_TRUE(file.Begin(PathOf("pilot.sav")));
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_LT(std::fwrite(std::string(4096, 'n').data(), 1, 4096, file.Stream()), 4096u);
    }
    std::fputs("the rest of the pilot", file.Stream());
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.GetError(), 0);
    EXPECT_EQ(ReadFile("pilot.sav"), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"pilot.sav"});
}

// A writer killed part-way through leaves its temporary file; the next save
// of that file removes it, and nothing else.
TEST_F(AtomicFileTest, TheNextSaveRemovesWhatAKilledWriterLeft)
{
    MakeFile("pilot.sav", "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        AtomicFile file;
        if (file.Begin(PathOf("pilot.sav")))
        {
            std::fputs("half a pilot", file.Stream());
            std::fflush(file.Stream());
            std::raise(SIGKILL);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(Names().size(), 2u) << "the killed writer left no temporary file";

    // The user's own files beside the save (a copy, names a writer's
    // leftover once had), names not quite of the writer's form, another
    // target's leftover, a folder or a link of the writer's form: kept.
    const std::string partial = "pilot.sav.zephrane-partial-";
    const std::set<std::string> others = {"pilot.sav.backup",
                                          "pilot.sav.v2copy",
                                          "pilot.sav.ABC123",
                                          "pilot.sav.bak",
                                          "pilot.sav.",
                                          partial + "ABCDE",
                                          partial + "ABCDEFG",
                                          partial + "AB-DEF",
                                          "pilot.savzephrane-partial-ABCDEF",
                                          "pilot.sav.ZEPHRANE-PARTIAL-ABCDEF",
                                          "other.sav.zephrane-partial-ABCDEF",
                                          "apilot.sav.zephrane-partial-ABCDEF",
                                          partial + "folder",
                                          partial + "link01"};
    MakeFile("outside.sav", "not the writer's");
    for (const std::string& name : others)
    {
        if (name == partial + "folder")
            std::filesystem::create_directory(name);
        else if (name == partial + "link01")
            std::filesystem::create_symlink("outside.sav", name);
        else
            MakeFile(name, "keep");
    }
    MakeFile(partial + "Zz0123", "left by another killed writer");

    ASSERT_TRUE(Save("new"));
    EXPECT_EQ(ReadFile("pilot.sav"), "new");
    std::set<std::string> expected = others;
    expected.insert("pilot.sav");
    expected.insert("outside.sav");
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(ReadFile("outside.sav"), "not the writer's");
    EXPECT_EQ(ReadFile("pilot.sav.backup"), "keep");
}

TEST_F(AtomicFileTest, AWriterStillAtWorkKeepsItsTemporaryFile)
{
    AtomicFile first;
    ASSERT_TRUE(first.Begin(PathOf("pilot.sav")));
    std::fputs("first", first.Stream());
    AtomicFile second;
    ASSERT_TRUE(second.Begin(PathOf("pilot.sav")));
    std::fputs("second", second.Stream());
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(ReadFile("pilot.sav"), "first");
    EXPECT_TRUE(second.Commit());
    EXPECT_EQ(ReadFile("pilot.sav"), "second");
    EXPECT_EQ(Names(), std::set<std::string>{"pilot.sav"});
}
}
