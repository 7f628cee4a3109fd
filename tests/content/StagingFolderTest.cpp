#include "StagingRun.h"
#include "support/TempFolder.h"

#include "content/StagingFolder.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{
std::set<std::string> Names(const fs::path& p_folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(p_folder))
        names.insert(entry.path().filename().string());
    return names;
}
} // namespace

// Ctrl-C, kill, a closed terminal, a closed pipe: the run ends as the signal
// ends it (its parent sees which), and its 23 MB go with it.
TEST(StagingFolder, ASignalThatEndsTheRunTakesItsFolderWithIt)
{
    const TempFolder folder;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
    {
        SCOPED_TRACE(signal);
        StagingRun run(folder.Path());
        ASSERT_FALSE(run.Name().empty());
        ASSERT_TRUE(fs::exists(folder.Path() / run.Name() / "data/Art/menu/title.bmp"));
        const int status = run.End(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(Names(folder.Path()), std::set<std::string>{});
    }
    // Started under nohup, a run outlives the hangup, and still cleans up
    // when it ends.
    StagingRun run(folder.Path(), SIGHUP);
    ASSERT_FALSE(run.Name().empty());
    run.Send(SIGHUP);
    const int status = run.End(SIGTERM);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{});
}

// kill -9 cannot be seen by the run it ends: the next run takes the folder,
// but only that. A concurrent run's folder, the user's folders and files of
// like names, a link to a dead run's folder and a dead run's folder under
// another name are all left as they are.
TEST(StagingFolder, TheNextRunRemovesWhatAKilledRunLeftAndNothingElse)
{
    const TempFolder folder;
    const fs::path parent = folder.Path() / "tmp";
    const fs::path elsewhere = folder.Path() / "elsewhere";
    fs::create_directories(parent);
    fs::create_directories(elsewhere);
    StagingRun live(parent);
    ASSERT_FALSE(live.Name().empty());
    StagingRun renamed(parent);
    renamed.End(SIGKILL);
    fs::rename(parent / renamed.Name(), parent / "zepgen-copy-of-a-run");
    StagingRun linked(elsewhere);
    linked.End(SIGKILL);
    fs::create_directory_symlink(elsewhere / linked.Name(), parent / "zepgen-link01");
    fs::create_directories(parent / "zepgen-mine01");
    std::ofstream(parent / "zepgen-mine01/notes.txt") << "mine";
    std::ofstream(parent / "zepgen-file01") << "mine";
    const std::set<std::string> others = {"zepgen-mine01", "zepgen-file01", "zepgen-link01", "zepgen-copy-of-a-run"};
    StagingRun killed(parent);
    ASSERT_FALSE(killed.Name().empty());
    killed.End(SIGKILL);
    ASSERT_TRUE(fs::exists(parent / killed.Name())) << "a run cannot see kill -9";

    {
        const StagingFolder next(parent.string());
        ASSERT_FALSE(next.Path().empty());
        const std::string own = fs::path(next.Path()).parent_path().filename().string();
        std::set<std::string> expected = others;
        expected.insert(live.Name());
        expected.insert(own);
        EXPECT_EQ(Names(parent), expected);
    }
    std::set<std::string> expected = others;
    expected.insert(live.Name());
    EXPECT_EQ(Names(parent), expected) << "the run's own folder goes at its end";
    EXPECT_TRUE(fs::exists(elsewhere / linked.Name() / "data/Art/menu/title.bmp"));
    EXPECT_TRUE(fs::exists(parent / "zepgen-copy-of-a-run/data/Art/cursor.bmp"));
    EXPECT_TRUE(fs::exists(parent / "zepgen-mine01/notes.txt"));
    live.End(SIGTERM);
    EXPECT_EQ(Names(parent), others);
}
