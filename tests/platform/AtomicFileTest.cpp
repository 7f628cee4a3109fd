#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

#include "formats/AtomicFile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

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

    bool Save(const std::string& p_content, const std::string& p_name = "pilot.sav")
    {
        AtomicFile file;
        if (!file.Begin(PathOf(p_name)))
            return false;
        if (std::fwrite(p_content.data(), 1, p_content.size(), file.Stream()) != p_content.size())
            return false;
        return file.Commit();
    }

    // A writer of p_name killed part-way through, in a process of its own;
    // its temporary file stays behind.
    void KillAWriterOf(const std::string& p_name)
    {
        const std::set<std::string> before = Names();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            AtomicFile file;
            if (file.Begin(PathOf(p_name)))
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
        ASSERT_EQ(Names().size(), before.size() + 1) << "the killed writer left no temporary file";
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

// A save changes what a file holds, never who may read or run it: the new
// file takes the permission bits of the one it replaces (a pilot kept
// private, a level shared with the group, a read-only copy, a script),
// whatever the process's umask; through a link, those of the file the link
// ends at, the link staying a link.
TEST_F(AtomicFileTest, ASaveKeepsTheModeOfTheFileItReplaces)
{
    const auto octal = [](mode_t p_mode) {
        char text[8];
        std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(p_mode));
        return std::string(text);
    };
    const auto modeOf = [&](const char* p_path) {
        struct stat info;
        return ::stat(p_path, &info) == 0 ? octal(info.st_mode & 07777) : std::string("none");
    };
    std::filesystem::create_directory("levels");
    std::filesystem::create_symlink("levels/level.lvl", "link.lvl");
    for (const mode_t mode : {0600, 0640, 0644, 0664, 0666, 0755, 0444, 0400})
    {
        for (const char* name : {"pilot.sav", "levels/level.lvl"})
        {
            MakeFile(name, "old");
            ASSERT_EQ(::chmod(name, mode), 0);
        }
        ASSERT_TRUE(Save("new")) << std::strerror(errno);
        ASSERT_TRUE(Save("new", "link.lvl")) << std::strerror(errno);
        EXPECT_EQ(modeOf("pilot.sav"), octal(mode));
        EXPECT_EQ(modeOf("levels/level.lvl"), octal(mode));
        EXPECT_TRUE(std::filesystem::is_symlink("link.lvl"));
        EXPECT_EQ(ReadFile("levels/level.lvl"), "new");
        for (const char* name : {"pilot.sav", "levels/level.lvl"})
            std::filesystem::remove(name);
    }
}

// A writer killed part-way through leaves its temporary file; the next save
// of that file removes it, and nothing else.
TEST_F(AtomicFileTest, TheNextSaveRemovesWhatAKilledWriterLeft)
{
    MakeFile("pilot.sav", "old");
    ASSERT_NO_FATAL_FAILURE(KillAWriterOf("pilot.sav"));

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

// A name as long as the folder allows (a level or pilot named at length)
// saves as a short one does, and a killed writer's leftover of it goes with
// the next save; so it does for a name of several-byte characters.
TEST_F(AtomicFileTest, ANameAsLongAsTheFolderAllowsSaves)
{
    const long limit = ::pathconf(".", _PC_NAME_MAX);
    ASSERT_GT(limit, 30);
    const size_t longest = static_cast<size_t>(limit);
    std::string accented;
    while (accented.size() + 2 <= longest - 7)
        accented += "\xC3\xA9";
    const std::string names[] = {
        std::string(longest - 24, 'a'),
        std::string(longest - 23, 'b'),
        std::string(longest - 5, 'c') + ".sav",
        std::string(longest - 4, 'd') + ".lvl",
        // Of 255 bytes, a cut for the marker falls inside a character.
        "ee" + accented + "e.sav",
    };
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name.size());
        ASSERT_NO_FATAL_FAILURE(KillAWriterOf(name));
        ASSERT_TRUE(Save("saved", name)) << std::strerror(errno);
        EXPECT_EQ(ReadFile(name), "saved");
        EXPECT_EQ(Names().count(name), 1u);
        EXPECT_EQ(Names().size(), 1u);
        std::filesystem::remove(name);
    }
}

// Several processes saving one file at once (two games, or a game and an
// editor): every save succeeds, the file left is one whole version, and no
// temporary file stays. Each writer's clean-up runs while others make theirs.
TEST_F(AtomicFileTest, WritersInSeveralProcessesEachSaveWhole)
{
    constexpr int WRITERS = 4;
    constexpr int SAVES = 300;
    const auto version = [](int p_writer, int p_save) {
        return "writer " + std::to_string(p_writer) + " save " + std::to_string(p_save) + "\n" +
               std::string(2000, static_cast<char>('a' + p_writer)) + "\nend\n";
    };
    std::vector<pid_t> children;
    for (int writer = 0; writer < WRITERS; ++writer)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            int failed = 0;
            for (int save = 0; save < SAVES; ++save)
                failed += Save(version(writer, save)) ? 0 : 1;
            _exit(std::min(failed, 100));
        }
        children.push_back(child);
    }
    for (const pid_t child : children)
    {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves failed in one writer";
    }
    const std::string saved = ReadFile("pilot.sav");
    int writer = -1;
    int save = -1;
    ASSERT_EQ(std::sscanf(saved.c_str(), "writer %d save %d", &writer, &save), 2) << saved.substr(0, 40);
    EXPECT_EQ(saved, version(writer, save));
    EXPECT_EQ(Names(), std::set<std::string>{"pilot.sav"});
}
}
