#include "support/ScratchFolder.h"
#include <filesystem>

#include "formats/AtomicFile.h"
#include "formats/PathResolver.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

namespace
{
class PathResolverTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        MakeFile("Art/cursor.bmp", "cursor");
        MakeFile("Campaign/zephrane.ini", "[Entry]\n");
        MakeFile("GOB/Parts/hull000.hul");
        std::filesystem::create_directories("Saves");
    }

    void TearDown() override
    {
        PathResolver::SetSettleTime(PathResolver::SETTLE_TIME);
        ScratchFolder::TearDown();
    }
};

struct ResolveCase
{
    const char* path;
    const char* expected;
};

void ExpectResolves(std::initializer_list<ResolveCase> p_cases)
{
    for (const ResolveCase& c : p_cases)
        EXPECT_EQ(PathResolver::Resolve(c.path), c.expected) << c.path;
}

TEST_F(PathResolverTest, MatchesEachComponentIgnoringCaseAndSeparators)
{
    ExpectResolves({
        {"art\\cursor.bmp", "Art/cursor.bmp"},
        {"ART/CURSOR.BMP", "Art/cursor.bmp"},
        {"campaign\\zephrane.ini", "Campaign/zephrane.ini"},
        {"./Campaign/zephrane.ini", "Campaign/zephrane.ini"},
        {".\\campaign\\\\ZEPHRANE.ini", "Campaign/zephrane.ini"},
        {"Campaign/zephrane.ini/", "Campaign/zephrane.ini"},
        {"gob\\parts\\HULL000.hul", "GOB/Parts/hull000.hul"},
        {"gob/./parts/Hull000.HUL", "GOB/Parts/hull000.hul"},
        {"campaign\\..\\art\\Cursor.bmp", "Campaign/../Art/cursor.bmp"},
        {"saves", "Saves"},
        {".", "."},
    });
}

TEST_F(PathResolverTest, KeepsWhatDoesNotExistAsGiven)
{
    ExpectResolves({
        // A new file lands in the real folder under the name it was given.
        {"saves\\NewPilot.sav", "Saves/NewPilot.sav"},
        {"Art\\NEW.bmp", "Art/NEW.bmp"},
        // Below a missing folder nothing is looked up, even names that exist elsewhere.
        {"nofolder\\Sub\\x.bin", "nofolder/Sub/x.bin"},
        {"missing/art/cursor.bmp", "missing/art/cursor.bmp"},
        {"art\\missing\\..\\cursor.bmp", "Art/missing/../cursor.bmp"},
        // Nothing is expanded.
        {"~/x.ini", "~/x.ini"},
        {"$HOME/x.ini", "$HOME/x.ini"},
        {"art\\*.bmp", "Art/*.bmp"},
        {"", ""},
    });
}

TEST_F(PathResolverTest, ExactCaseWinsOverOtherCaseMatches)
{
    MakeFile("Twins/data.txt");
    MakeFile("Twins/Data.txt");
    MakeFile("Twins/DATA.txt");
    ExpectResolves({
        {"twins/data.txt", "Twins/data.txt"},
        {"twins/Data.txt", "Twins/Data.txt"},
        {"twins/DATA.txt", "Twins/DATA.txt"},
        // No exact match: the choice among the others is stable.
        {"twins/dAtA.txt", "Twins/DATA.txt"},
    });
}

TEST_F(PathResolverTest, ResolvesAbsolutePaths)
{
    std::string root = m_folder.string();
    EXPECT_EQ(PathResolver::Resolve((root + "\\ART\\cursor.BMP").c_str()), root + "/Art/cursor.bmp");
    EXPECT_EQ(PathResolver::Resolve((root + "/saves/new.sav").c_str()), root + "/Saves/new.sav");
}

TEST_F(PathResolverTest, OpenReadsExistingAndCreatesNewInResolvedFolder)
{
    FILE* existing = PathResolver::Open("ART\\Cursor.Bmp", "rb");
    ASSERT_NE(existing, nullptr);
    char text[7] = {};
    EXPECT_EQ(std::fread(text, 1, 6, existing), 6u);
    EXPECT_STREQ(text, "cursor");
    std::fclose(existing);

    FILE* created = PathResolver::Open("saves\\Pilot.sav", "wb");
    ASSERT_NE(created, nullptr);
    std::fclose(created);
    EXPECT_TRUE(std::filesystem::is_regular_file("Saves/Pilot.sav"));
    EXPECT_FALSE(std::filesystem::exists("saves"));

    EXPECT_EQ(PathResolver::Open("art\\absent.bmp", "rb"), nullptr);
    EXPECT_EQ(PathResolver::Open("nofolder\\new.sav", "wb"), nullptr);
    EXPECT_EQ(PathResolver::Open(nullptr, "rb"), nullptr);
}

TEST_F(PathResolverTest, OpensOnlyRegularFiles)
{
    // A folder read as a file, or a FIFO waited on forever, is refused at once.
    ASSERT_EQ(::mkfifo("Art/pipe.bmp", 0600), 0);
    for (const char* mode : {"rb", "r+b", "wb", "ab"})
    {
        SCOPED_TRACE(mode);
        EXPECT_EQ(PathResolver::Open("saves", mode), nullptr);
        EXPECT_EQ(PathResolver::Open("art\\PIPE.bmp", mode), nullptr);
    }
    EXPECT_TRUE(std::filesystem::is_fifo("Art/pipe.bmp"));
}

TEST_F(PathResolverTest, FilesWrittenIntoAListedFolderAreFoundAtOnce)
{
    // The folder's listing is kept after the first lookup; each way of writing
    // a file into it must make the next lookup see the new name.
    ExpectResolves({{"art\\CURSOR.BMP", "Art/cursor.bmp"}});
    FILE* created = PathResolver::Open("Art\\Ship.bmp", "wb");
    ASSERT_NE(created, nullptr);
    std::fclose(created);
    AtomicFile replaced;
    ASSERT_TRUE(replaced.Begin(PathResolver::Resolve("Art\\Logo.bmp")));
    ASSERT_TRUE(replaced.Commit());
    ExpectResolves({{"ART\\SHIP.BMP", "Art/Ship.bmp"}, {"art\\logo.BMP", "Art/Logo.bmp"}});
}

// Changes the folder's listing the way a program outside the game would, then
// gives the folder back the change time it had: two changes within one tick
// of the kernel's coarse clock look exactly like that.
void ChangeBehindTheBack(const std::string& p_folder, const std::function<void()>& p_change)
{
    struct stat before = {};
    ASSERT_EQ(::stat(p_folder.c_str(), &before), 0);
    p_change();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, p_folder.c_str(), times, 0), 0);
}

TEST_F(PathResolverTest, AListedFolderChangedWithinOneTickIsNeverAnsweredStale)
{
    ExpectResolves({{"art\\CURSOR.BMP", "Art/cursor.bmp"}, {"art\\other.bmp", "Art/other.bmp"}});
    ChangeBehindTheBack("Art", [] { MakeFile("Art/Other.bmp"); });
    ExpectResolves({{"art\\other.bmp", "Art/Other.bmp"}});
    ChangeBehindTheBack("Art", [] { std::filesystem::remove("Art/Other.bmp"); });
    ExpectResolves({{"art\\other.bmp", "Art/other.bmp"}});
    // A name that changed only its case.
    ChangeBehindTheBack("Art", [] { std::filesystem::rename("Art/cursor.bmp", "Art/Cursor.bmp"); });
    ExpectResolves({{"art\\CURSOR.BMP", "Art/Cursor.bmp"}});
    // A folder swapped for one of another case.
    ChangeBehindTheBack(".", [] { std::filesystem::rename("Art", "ART"); });
    ExpectResolves({{"art\\cursor.bmp", "ART/Cursor.bmp"}});
}

TEST_F(PathResolverTest, ASettledListingIsReadAgainWhenItsFolderChanged)
{
    // Every listing counts as settled here, so only the folder's identity and
    // times can send a miss back to it. Absolute names: no other test's
    // listing of a folder of the same relative name can answer.
    PathResolver::SetSettleTime(-3'600'000'000'000);
    const std::string art = PathOf("Art");
    auto expectMiss = [&art](const char* p_name, const std::string& p_expected) {
        EXPECT_EQ(PathResolver::Resolve((art + "/" + p_name).c_str()), art + "/" + p_expected) << p_name;
    };
    expectMiss("new.bmp", "new.bmp");
    // A file added, and the modification time set to one it never had.
    MakeFile("Art/New.bmp");
    const timespec old[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "Art", old, 0), 0);
    expectMiss("new.bmp", "New.bmp");
    // The folder swapped for another of the same name.
    std::filesystem::rename("Art", "Old");
    MakeFile("Art/Other.bmp");
    ASSERT_EQ(::utimensat(AT_FDCWD, "Art", old, 0), 0);
    expectMiss("OTHER.BMP", "Other.bmp");
}

TEST_F(PathResolverTest, LooksInEveryFolderThatDiffersOnlyInCase)
{
    // "Art" and "art" side by side, as a level maker's copy of a folder leaves them.
    MakeFile("art/tiles.bmp", "tiles");
    MakeFile("art/Shared.bmp", "lower");
    MakeFile("Art/shared.bmp", "upper");
    MakeFile("Art/Deep/one.bmp");
    MakeFile("ART/Deep/two.bmp");
    ExpectResolves({
        {"art\\tiles.bmp", "art/tiles.bmp"},
        {"ART\\TILES.BMP", "art/tiles.bmp"},
        {"Art\\tiles.bmp", "art/tiles.bmp"},
        {"art\\cursor.bmp", "Art/cursor.bmp"},
        {"art\\deep\\two.bmp", "ART/Deep/two.bmp"},
        {"ART\\deep\\one.bmp", "Art/Deep/one.bmp"},
        // Found in more than one: the exact folder first, then byte order.
        {"art\\shared.bmp", "art/Shared.bmp"},
        {"Art\\SHARED.bmp", "Art/shared.bmp"},
        {"aRT\\shared.bmp", "Art/shared.bmp"},
        // Found in none: the first folder by the same order.
        {"aRT\\new.bmp", "ART/new.bmp"},
        {"art\\new.bmp", "art/new.bmp"},
    });
}
}

TEST_F(PathResolverTest, NamesBesideComeFromEveryFolderOfThatNameAsItIsNow)
{
    MakeFile("art/tiles.bmp");
    MakeFile("Art/Deep/one.bmp");
    auto beside = [](const char* p_path) {
        std::vector<std::string> names;
        for (const std::string& name : PathResolver::NamesBeside(p_path))
        {
            if (name != "." && name != "..")
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(beside("ART\\whatever.bmp"), (std::vector<std::string>{"Deep", "cursor.bmp", "tiles.bmp"}));
    EXPECT_EQ(beside("art\\DEEP\\x"), std::vector<std::string>{"one.bmp"});
    EXPECT_TRUE(beside("missing\\x.bmp").empty());
    MakeFile("Art/new.bmp");
    EXPECT_EQ(beside("art\\x"), (std::vector<std::string>{"Deep", "cursor.bmp", "new.bmp", "tiles.bmp"}));
}

TEST_F(PathResolverTest, MakeFolderUsesAFolderOfAnyCaseAndNeverAFile)
{
    EXPECT_TRUE(PathResolver::MakeFolder("Saves"));
    EXPECT_TRUE(std::filesystem::is_directory("Saves"));

    std::filesystem::create_directory("multiplayer");
    EXPECT_TRUE(PathResolver::MakeFolder("MultiPlayer"));
    EXPECT_FALSE(std::filesystem::exists("MultiPlayer"));

    MakeFile("Blocked", "a file");
    EXPECT_FALSE(PathResolver::MakeFolder("blocked"));
    EXPECT_EQ(ReadFile("Blocked"), "a file");
    EXPECT_FALSE(PathResolver::MakeFolder(""));
}

TEST_F(PathResolverTest, IsTakenByFilesAndFoldersInAnyCase)
{
    MakeFile("Saves/Ace0.sav", "");
    EXPECT_TRUE(PathResolver::IsTaken("saves\\ACE0.SAV"));
    EXPECT_TRUE(PathResolver::IsTaken("SAVES"));
    EXPECT_FALSE(PathResolver::IsTaken("Saves\\Ace1.sav"));
    EXPECT_FALSE(PathResolver::IsTaken(""));
}

TEST(PathResolverDataNameTest, NamesFromDataFilesStayInsideTheDataFolder)
{
    struct Case
    {
        const char* name;
        bool inside;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"art\\ship.bmp", true},
             {"Entity/air000.bmp", true},
             {".\\art\\ship.bmp", true},
             {"art\\..bmp", true},
             {"art\\...\\x.bmp", true},
             {"..\\outside.bmp", false},
             {"../outside.bmp", false},
             {"art\\..\\..\\outside.bmp", false},
             {"art/../ship.bmp", false},
             {"art\\..", false},
             {"/etc/passwd", false},
             {"\\\\server\\share\\x.bmp", false},
             {"C:\\art\\ship.bmp", false},
             {"c:ship.bmp", false},
             {"", false},
         })
    {
        EXPECT_EQ(PathResolver::StaysInside(c.name), c.inside) << c.name;
        EXPECT_EQ(PathResolver::InsideOnly(c.name), c.inside ? c.name : "") << c.name;
    }
}
