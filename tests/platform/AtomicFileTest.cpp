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

    // Not of the pattern, of another target, or not a plain file: kept.
    const std::set<std::string> others = {
        "pilot.sav.bak",    "pilot.sav.ABCDE",  "pilot.sav.ABCDEFG", "pilot.sav.AB-DEF",  "pilot.sav.",
        "other.sav.ABCDEF", "pilot.savXABCDEF", "pilot.sav.folder",  "apilot.sav.ABCDEF", "pilot.sav.link01"};
    for (const std::string& name : others)
    {
        if (name == "pilot.sav.folder")
            std::filesystem::create_directory("pilot.sav.Folder");
        else if (name == "pilot.sav.link01")
            std::filesystem::create_symlink("other.sav.ABCDEF", name);
        else
            MakeFile(name, "keep");
    }
    MakeFile("pilot.sav.Zz0123", "left by another killed writer");

    ASSERT_TRUE(Save("new"));
    EXPECT_EQ(ReadFile("pilot.sav"), "new");
    std::set<std::string> expected = others;
    expected.erase("pilot.sav.folder");
    expected.insert("pilot.sav.Folder");
    expected.insert("pilot.sav");
    EXPECT_EQ(Names(), expected);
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
