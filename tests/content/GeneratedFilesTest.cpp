#include "StagingRun.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include "content/CampaignScripts.h"
#include "content/DataFolder.h"
#include "content/FileBytes.h"
#include "content/GeneratedFiles.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::string Read(const fs::path& p_path)
{
    std::ifstream file(p_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Write(const fs::path& p_path, const std::string& p_bytes)
{
    fs::create_directories(p_path.parent_path());
    std::ofstream(p_path, std::ios::binary | std::ios::trunc) << p_bytes;
}

fs::file_type TypeAt(const fs::path& p_path)
{
    std::error_code error;
    return fs::symlink_status(p_path, error).type();
}

// Puts at p_path what a user or an unpacked archive may leave at a name: a
// folder with a note in it, a FIFO, a device (the null device's numbers;
// making one needs root), a socket, or a file with a note. False, with the
// system's reason, when it cannot.
bool Plant(const fs::path& p_path, fs::file_type p_type, std::string& p_reason)
{
    std::error_code error;
    fs::create_directories(p_path.parent_path(), error);
    int result = 0;
    switch (p_type)
    {
    case fs::file_type::directory:
        Write(p_path / "notes.txt", "mine");
        break;
    case fs::file_type::regular:
        Write(p_path, "mine");
        break;
    case fs::file_type::fifo:
        result = ::mkfifo(p_path.c_str(), 0600);
        break;
    case fs::file_type::character:
        result = ::mknod(p_path.c_str(), S_IFCHR | 0600, makedev(1, 3));
        break;
    case fs::file_type::socket:
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (p_path.string().size() >= sizeof address.sun_path)
        {
            p_reason = "the path is too long for a socket";
            return false;
        }
        std::strcpy(address.sun_path, p_path.c_str());
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        result = descriptor < 0 ? -1 : ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
        if (descriptor >= 0)
            ::close(descriptor);
        break;
    }
    default:
        p_reason = "no such kind of entry";
        return false;
    }
    if (result != 0)
        p_reason = std::strerror(errno);
    return result == 0 && TypeAt(p_path) == p_type;
}

// A generator's output in miniature: a campaign script, an enemy file and a
// bitmap, written into a staging folder as the generator would.
class GeneratedFilesTest : public testing::Test
{
protected:
    const std::map<std::string, std::string> FIRST = {
        {"Campaign/zephrane.ini", "[Mission1]\nlevel=Campaign\\training.lvl\n"},
        {"Entity/air001.nme", std::string("\x05"
                                          "drone\x00\x01\x02",
                                          9)},
        {"Art/bullet.bmp", "BM generated pixels"},
    };

    void Stage(const std::map<std::string, std::string>& p_files)
    {
        fs::remove_all(Staged());
        fs::create_directories(Staged() / "Saves");
        for (const auto& [path, bytes] : p_files)
            Write(Staged() / path, bytes);
    }

    // One run of the generator's install step; its report lines.
    std::vector<std::string> Run(bool p_reset = false)
    {
        std::vector<std::string> report;
        std::vector<std::string> errors;
        EXPECT_TRUE(GeneratedFiles::Install(Staged().string(), Data().string(), p_reset, report, errors));
        EXPECT_TRUE(errors.empty()) << errors.front();
        return report;
    }

    // The generator's next output: every file of p_files changed.
    static std::map<std::string, std::string> Newer(const std::map<std::string, std::string>& p_files)
    {
        std::map<std::string, std::string> newer = p_files;
        for (auto& [path, bytes] : newer)
            bytes = "newer " + bytes;
        return newer;
    }

    fs::path Staged() const { return m_folder.Path() / "staged"; }
    fs::path Data() const { return m_folder.Path() / "data"; }
    fs::path Manifest() const { return Data() / GeneratedFiles::MANIFEST; }

    // Every file of the data folder with its last write time, to show that a
    // run wrote nothing.
    std::map<std::string, fs::file_time_type> Times() const
    {
        std::map<std::string, fs::file_time_type> times;
        for (const auto& entry : fs::recursive_directory_iterator(Data()))
            if (entry.is_regular_file())
                times[fs::relative(entry.path(), Data()).generic_string()] = entry.last_write_time();
        return times;
    }

    // Sets every file's time into the past, so a rewrite would show.
    void AgeFiles() const
    {
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (const auto& entry : fs::recursive_directory_iterator(Data()))
            if (entry.is_regular_file())
                fs::last_write_time(entry.path(), past);
    }

    TempFolder m_folder;
};

const std::vector<std::string> EDITED = {"Campaign/zephrane.ini", "Entity/air001.nme", "Art/bullet.bmp"};
} // namespace

TEST_F(GeneratedFilesTest, EditedFilesAreKeptAndNamedOnceAndResetPutsThemBack)
{
    Stage(FIRST);
    EXPECT_TRUE(Run().empty());
    for (const auto& [path, bytes] : FIRST)
        EXPECT_EQ(Read(Data() / path), bytes) << path;
    for (const std::string& path : EDITED)
        Write(Data() / path, "the user's own " + path);

    const std::vector<std::string> report = Run();
    std::vector<std::string> expected;
    for (const std::string& path : EDITED)
        expected.push_back("kept your edited " + path);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> sorted = report;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected);
    for (const std::string& path : EDITED)
        EXPECT_EQ(Read(Data() / path), "the user's own " + path);
    // Still the user's at the next run, and still named.
    EXPECT_EQ(Run().size(), EDITED.size());

    const std::vector<std::string> replaced = Run(true);
    EXPECT_EQ(replaced.size(), EDITED.size());
    for (const std::string& line : replaced)
        EXPECT_EQ(line.rfind("replaced your edited ", 0), 0u) << line;
    for (const auto& [path, bytes] : FIRST)
        EXPECT_EQ(Read(Data() / path), bytes) << path;
    // Restored files are the generator's again: a new output replaces them.
    std::map<std::string, std::string> second = FIRST;
    second["Campaign/zephrane.ini"] = "[Mission1]\nlevel=Campaign\\patrol.lvl\n";
    Stage(second);
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(Read(Data() / "Campaign/zephrane.ini"), second["Campaign/zephrane.ini"]);
}

TEST_F(GeneratedFilesTest, NewOutputReplacesUntouchedFilesAndAddsMissingOnes)
{
    Stage(FIRST);
    Run();
    Write(Data() / "Art/bullet.bmp", "the user's bullet");
    fs::remove(Data() / "Entity/air001.nme");
    std::map<std::string, std::string> second = FIRST;
    second["Campaign/zephrane.ini"] = "new campaign";
    second["Art/bullet.bmp"] = "new bullet";
    second["Art/missile.bmp"] = "new missile";
    Stage(second);
    EXPECT_EQ(Run(), std::vector<std::string>{"kept your edited Art/bullet.bmp"});
    EXPECT_EQ(Read(Data() / "Campaign/zephrane.ini"), "new campaign");
    EXPECT_EQ(Read(Data() / "Art/bullet.bmp"), "the user's bullet");
    EXPECT_EQ(Read(Data() / "Art/missile.bmp"), "new missile");
    EXPECT_EQ(Read(Data() / "Entity/air001.nme"), FIRST.at("Entity/air001.nme")) << "a deleted file comes back";
    EXPECT_TRUE(fs::is_directory(Data() / "Saves"));
}

TEST_F(GeneratedFilesTest, FilesTheGeneratorNeverWroteAreNeverTouchedEvenByReset)
{
    const std::map<std::string, std::string> own = {
        {"config.ini", "[Keys]\n"},
        {"Saves/pilot0.sav", "a pilot"},
        {"Campaign/mylevel.lvl", "a new level"},
        {"Entity/air900.nme", "a new enemy"},
    };
    for (const auto& [path, bytes] : own)
        Write(Data() / path, bytes);
    Stage(FIRST);
    Run();
    Run(true);
    for (const auto& [path, bytes] : own)
        EXPECT_EQ(Read(Data() / path), bytes) << path;
    EXPECT_EQ(Read(Manifest()).find("mylevel"), std::string::npos);
}

TEST_F(GeneratedFilesTest, AnUnchangedFolderIsNotWrittenAtAll)
{
    Stage(FIRST);
    Run();
    AgeFiles();
    const auto before = Times();
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(Times(), before);
}

// Without a manifest the generator cannot tell its own old bytes from an
// edit, so it keeps every file that differs from its new output.
TEST_F(GeneratedFilesTest, ADamagedOrMissingManifestNeverCostsAFile)
{
    const std::vector<std::string> damage = {"", "zepgen manifest 1\n0123", "garbage\n\xff\xfe",
                                             "zepgen manifest 1\nzzzzzzzzzzzzzzzz Campaign/zephrane.ini\n"};
    for (size_t i = 0; i <= damage.size(); ++i)
    {
        SCOPED_TRACE(i);
        fs::remove_all(Data());
        Stage(FIRST);
        Run();
        Write(Data() / "Campaign/zephrane.ini", "edited");
        if (i == damage.size())
            fs::remove(Manifest());
        else
            Write(Manifest(), damage[i]);
        std::map<std::string, std::string> second = FIRST;
        second["Campaign/zephrane.ini"] = "newer campaign";
        Stage(second);
        EXPECT_EQ(Run(), std::vector<std::string>{"kept your edited Campaign/zephrane.ini"});
        EXPECT_EQ(Read(Data() / "Campaign/zephrane.ini"), "edited");
        // The rebuilt manifest does not adopt the edit: it stays the user's.
        EXPECT_EQ(Run(), std::vector<std::string>{"kept your edited Campaign/zephrane.ini"});
        EXPECT_EQ(Read(Data() / "Art/bullet.bmp"), FIRST.at("Art/bullet.bmp"));
    }
}

// A disk that fills up (here a file-size limit) fails each write it cuts
// short: the file keeps its old bytes (or stays missing), its name and the
// system's reason are told, the run fails, and the next run writes it.
TEST_F(GeneratedFilesTest, AWriteTheDiskCutsShortKeepsTheOldFileAndIsDoneAgainNextRun)
{
    Stage(FIRST);
    Run();
    std::map<std::string, std::string> second = Newer(FIRST);
    second["Art/missile.bmp"] = "a missile picture";
    Stage(second);
    std::vector<std::string> report;
    std::vector<std::string> errors;
    {
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(GeneratedFiles::Install(Staged().string(), Data().string(), false, report, errors));
    }
    EXPECT_TRUE(report.empty());
    for (const auto& [path, bytes] : second)
    {
        const std::string line = "cannot write " + (Data() / path).string() + ": " + std::strerror(EFBIG);
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    }
    for (const auto& [path, bytes] : FIRST)
        EXPECT_EQ(Read(Data() / path), bytes) << path;
    EXPECT_FALSE(fs::exists(Data() / "Art/missile.bmp"));
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Data()))
        if (entry.is_regular_file())
            names.insert(fs::relative(entry.path(), Data()).generic_string());
    EXPECT_EQ(names, (std::set<std::string>{".zepgen-manifest", "Art/bullet.bmp", "Campaign/zephrane.ini",
                                            "Entity/air001.nme"}));

    EXPECT_TRUE(Run().empty()) << "the old bytes are still the generator's";
    for (const auto& [path, bytes] : second)
        EXPECT_EQ(Read(Data() / path), bytes) << path;
}

// A link planted where a writer might put its temporary file never carries
// the generated bytes out of the data folder.
TEST_F(GeneratedFilesTest, ALinkAtATemporaryNameIsNeverWrittenThrough)
{
    Stage(FIRST);
    Run();
    const fs::path outside = m_folder.Path() / "outside.txt";
    Write(outside, "not the generator's");
    fs::create_symlink(outside, Data() / "Campaign/zephrane.ini.zepgen-new");
    std::map<std::string, std::string> second = FIRST;
    second["Campaign/zephrane.ini"] = "newer campaign";
    Stage(second);
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(Read(Data() / "Campaign/zephrane.ini"), "newer campaign");
    EXPECT_EQ(Read(outside), "not the generator's");
    EXPECT_TRUE(fs::is_symlink(Data() / "Campaign/zephrane.ini.zepgen-new"));
}

// The generator never writes outside its data folder. A link at a generated
// name (a file's, a folder's on the way, the manifest's) is the user's: kept
// and named, never written through, even when what it points to holds the
// generator's old bytes; --reset puts the generated file in the link's place
// and leaves what the link pointed to as it was.
TEST_F(GeneratedFilesTest, ALinkAtAGeneratedNameNeverCarriesAWriteOutside)
{
    const fs::path outside = m_folder.Path() / "outside";
    const struct
    {
        const char* m_name;
        // Where the link is, in the data folder, and where it points.
        const char* m_link;
        const char* m_target;
        // The target's bytes beforehand; null for none (a dangling link),
        // "=" for what the first run wrote at the linked name.
        const char* m_before;
        bool m_reset;
        std::vector<std::string> m_report;
    } cases[] = {
        {"dangling",
         "Campaign/zephrane.ini",
         "missing.ini",
         nullptr,
         false,
         {"kept your link Campaign/zephrane.ini: nothing is written through it"}},
        {"generator's old bytes",
         "Campaign/zephrane.ini",
         "zephrane.ini",
         "=",
         false,
         {"kept your link Campaign/zephrane.ini: nothing is written through it"}},
        {"reset over the user's notes",
         "Campaign/zephrane.ini",
         "notes.txt",
         "my notes",
         true,
         {"replaced your link Campaign/zephrane.ini"}},
        {"a folder", "Entity", "entity", nullptr, false, {"kept your link Entity: nothing is written through it"}},
        {"a folder at reset", "Entity", "entity", nullptr, true, {"replaced your link Entity"}},
        // A linked manifest is not read, though it holds the first run's
        // records (read, they would let the newer files replace the old):
        // without records every file that differs counts as the user's.
        {"the manifest",
         GeneratedFiles::MANIFEST,
         "manifest.txt",
         "=",
         false,
         {"kept your edited Art/bullet.bmp", "kept your edited Campaign/zephrane.ini",
          "kept your edited Entity/air001.nme"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        fs::remove_all(Data());
        fs::remove_all(outside);
        fs::create_directories(outside);
        Stage(FIRST);
        Run();
        const fs::path link = Data() / c.m_link;
        const fs::path target = outside / c.m_target;
        const std::string first = fs::is_regular_file(link) ? Read(link) : "";
        if (c.m_before != nullptr)
            Write(target, std::string(c.m_before) == "=" ? first : c.m_before);
        fs::remove_all(link);
        fs::create_symlink(target, link);
        const std::map<std::string, std::string> second = Newer(FIRST);
        Stage(second);

        EXPECT_EQ(Run(c.m_reset), c.m_report);
        std::string before = c.m_before == nullptr ? "" : c.m_before;
        if (before == "=")
            before = first;
        if (c.m_before == nullptr)
        {
            EXPECT_TRUE(!fs::exists(target) || fs::is_empty(target)) << "written outside";
        }
        else
        {
            EXPECT_EQ(Read(target), before) << "written outside";
        }
        EXPECT_EQ(fs::is_symlink(link), !c.m_reset && std::string(c.m_link) != GeneratedFiles::MANIFEST);
        if (c.m_reset)
        {
            EXPECT_EQ(Read(Data() / "Campaign/zephrane.ini"), second.at("Campaign/zephrane.ini"));
        }
    }
}

// A folder, a FIFO, a device or a socket where a generated file goes, or
// anything but a folder where a generated folder goes, is the user's: never
// opened (a FIFO would hold the run for ever, a folder end it), kept and
// named, and the rest of the folder is generated around it, with the
// manifest, even in a fresh data folder. --reset cannot put the generated
// file in its place: it names it and the run fails.
TEST_F(GeneratedFilesTest, AnythingButAFileOrALinkAtAGeneratedNameIsKeptNamedAndNeverOpened)
{
    const struct
    {
        const char* m_at;
        fs::file_type m_type;
        const char* m_word;
    } cases[] = {
        {"Campaign/zephrane.ini", fs::file_type::directory, "folder"},
        {"Campaign/zephrane.ini", fs::file_type::fifo, "FIFO"},
        {"Art/bullet.bmp", fs::file_type::character, "device"},
        {"Entity/air001.nme", fs::file_type::socket, "socket"},
        {"Entity", fs::file_type::regular, "file"},
        {"Art", fs::file_type::fifo, "FIFO"},
    };
    const std::map<std::string, std::string> second = Newer(FIRST);
    for (const auto& c : cases)
    {
        const std::string what = std::string("your ") + c.m_word + " " + c.m_at;
        SCOPED_TRACE(what);
        fs::remove_all(Data());
        std::string reason;
        ASSERT_TRUE(Plant(Data() / c.m_at, c.m_type, reason)) << reason;
        // Every file that is not at or under the planted name holds p_files' bytes.
        const auto expectTheRest = [&](const std::map<std::string, std::string>& p_files) {
            for (const auto& [path, bytes] : p_files)
            {
                if (path != c.m_at && path.rfind(std::string(c.m_at) + "/", 0) != 0)
                {
                    EXPECT_EQ(Read(Data() / path), bytes) << path;
                }
            }
        };

        Stage(FIRST);
        std::vector<std::string> report;
        std::vector<std::string> errors;
        EXPECT_TRUE(GeneratedFiles::Install(Staged().string(), Data().string(), false, report, errors));
        EXPECT_EQ(report, std::vector<std::string>{"kept " + what + ": nothing is read from it or put in its place"});
        EXPECT_EQ(errors, std::vector<std::string>{});
        expectTheRest(FIRST);
        EXPECT_EQ(TypeAt(Manifest()), fs::file_type::regular);

        Stage(second);
        report.clear();
        errors.clear();
        EXPECT_FALSE(GeneratedFiles::Install(Staged().string(), Data().string(), true, report, errors));
        EXPECT_EQ(errors, std::vector<std::string>{"cannot replace " + what + ": it is left as it is"});
        EXPECT_EQ(report, std::vector<std::string>{});
        expectTheRest(second);
        EXPECT_EQ(TypeAt(Data() / c.m_at), c.m_type);
        if (c.m_type == fs::file_type::directory)
        {
            EXPECT_EQ(Read(Data() / c.m_at / "notes.txt"), "mine");
        }
        if (c.m_type == fs::file_type::regular)
        {
            EXPECT_EQ(Read(Data() / c.m_at), "mine");
        }
    }
}

// The manifest's name holding a folder or a FIFO: it is never read, so the
// generator has no records (every file that differs counts as the user's),
// and it writes none there: it names what is there, and --reset fails on it.
TEST_F(GeneratedFilesTest, AManifestNameThatHoldsNoFileIsNeverReadNorReplaced)
{
    const std::map<std::string, std::string> second = Newer(FIRST);
    for (const auto& [type, word] : {std::pair{fs::file_type::directory, "folder"}, {fs::file_type::fifo, "FIFO"}})
    {
        SCOPED_TRACE(word);
        const std::string what = std::string("your ") + word + " .zepgen-manifest";
        fs::remove_all(Data());
        Stage(FIRST);
        Run();
        fs::remove(Manifest());
        std::string reason;
        ASSERT_TRUE(Plant(Manifest(), type, reason)) << reason;
        fs::remove(Data() / "Entity/air001.nme");
        Stage(second);
        EXPECT_EQ(Run(),
                  (std::vector<std::string>{"kept your edited Art/bullet.bmp", "kept your edited Campaign/zephrane.ini",
                                            "kept " + what +
                                                ": with no record of what the generator "
                                                "wrote, every file that differs counts as yours"}));
        EXPECT_EQ(Read(Data() / "Campaign/zephrane.ini"), FIRST.at("Campaign/zephrane.ini"));
        EXPECT_EQ(Read(Data() / "Entity/air001.nme"), second.at("Entity/air001.nme")) << "a missing file comes back";

        std::vector<std::string> report;
        std::vector<std::string> errors;
        EXPECT_FALSE(GeneratedFiles::Install(Staged().string(), Data().string(), true, report, errors));
        EXPECT_EQ(errors, std::vector<std::string>{"cannot replace " + what + ": it is left as it is"});
        EXPECT_EQ(Read(Data() / "Campaign/zephrane.ini"), second.at("Campaign/zephrane.ini"));
        EXPECT_EQ(TypeAt(Manifest()), type);
    }
}

// A generated folder that holds no generated file (Saves) may be a link to
// the user's own folder of pilots: --reset keeps it, as there is nothing of
// the generator's to put back behind it, and names it like any link.
TEST_F(GeneratedFilesTest, ResetKeepsALinkAtAFolderThatHoldsNoGeneratedFile)
{
    Stage(FIRST);
    Run();
    const fs::path pilots = m_folder.Path() / "pilots";
    Write(pilots / "pilot0.sav", "a pilot");
    fs::remove_all(Data() / "Saves");
    fs::create_directory_symlink(pilots, Data() / "Saves");
    EXPECT_EQ(Run(true), std::vector<std::string>{"kept your link Saves: nothing is written through it"});
    EXPECT_TRUE(fs::is_symlink(Data() / "Saves"));
    EXPECT_EQ(Read(Data() / "Saves/pilot0.sav"), "a pilot");
}

// The writers that fill the staging folder fail the same way: a small file
// is cut short only when its buffer is flushed, which must not pass unseen.
TEST(GeneratedFileWriters, AFileTheDiskCutsShortFailsAndLeavesTheOldOne)
{
    const TempFolder folder;
    const fs::path file = folder.Path() / "shop.shp";
    const fs::path root = folder.Path() / "data";
    Write(file, "old");
    fs::create_directories(root / "Campaign");
    fs::create_directories(root / "multiplayer");
    std::string reason;
    {
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(FileBytes::Write(file.string(), std::vector<uint8_t>(20, 'n')));
        EXPECT_FALSE(FileBytes::Replace(file.string(), "twenty bytes or more", &reason));
        EXPECT_FALSE(CampaignScripts::WriteAll(root.string()));
    }
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(reason, std::strerror(EFBIG));
    EXPECT_TRUE(fs::is_empty(root / "Campaign"));
    EXPECT_TRUE(fs::is_empty(root / "multiplayer"));
}

// The real generator's folder: a campaign script, an enemy file and a
// bitmap edited there are kept and named, --reset restores them, and a run
// over an unchanged folder writes nothing.
TEST(GeneratedFolderInstall, TheRealFolderKeepsEditsAndIsNotRewrittenWhenUnchanged)
{
    const TempFolder folder;
    const fs::path staged = folder.Path() / "staged";
    const fs::path data = folder.Path() / "data";
    std::vector<std::string> errors;
    ASSERT_TRUE(DataFolder::Generate(staged.string(), errors));
    const auto install = [&](bool p_reset) {
        std::vector<std::string> report;
        EXPECT_TRUE(GeneratedFiles::Install(staged.string(), data.string(), p_reset, report, errors));
        std::sort(report.begin(), report.end());
        return report;
    };
    EXPECT_TRUE(install(false).empty());

    std::string enemy;
    for (const auto& entry : fs::directory_iterator(data / "Entity"))
        if (enemy.empty() && entry.path().extension() == ".nme")
            enemy = "Entity/" + entry.path().filename().string();
    ASSERT_FALSE(enemy.empty());
    const std::vector<std::string> edited = {"Art/bullet00.bmp", "Campaign/zephrane.ini", enemy};
    for (const std::string& path : edited)
        Write(data / path, Read(data / path) + "; edited");
    std::vector<std::string> kept;
    std::vector<std::string> replaced;
    for (const std::string& path : edited)
    {
        kept.push_back("kept your edited " + path);
        replaced.push_back("replaced your edited " + path);
    }
    EXPECT_EQ(install(false), kept);
    for (const std::string& path : edited)
        EXPECT_EQ(Read(data / path), Read(staged / path) + "; edited");
    EXPECT_EQ(install(true), replaced);
    for (const std::string& path : edited)
        EXPECT_EQ(Read(data / path), Read(staged / path));

    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (entry.is_regular_file())
            fs::last_write_time(entry.path(), past);
    EXPECT_TRUE(install(false).empty());
    for (const auto& entry : fs::recursive_directory_iterator(data))
    {
        if (entry.is_regular_file())
        {
            EXPECT_EQ(entry.last_write_time(), past) << entry.path();
        }
    }
    EXPECT_TRUE(errors.empty());
}

// The program as a user runs it: a fresh data folder where an unpacked
// archive left a folder, a FIFO and a device at generated names, and a
// temporary folder where a run killed with kill -9 left its staging folder.
// --reset names each thing it cannot replace and fails, puts everything else
// in with the manifest, and leaves no staging folder behind, its own or the
// killed run's.
TEST(ZepgenProgram, ResetNamesWhatItCannotReplaceAndLeavesNoStagingFolder)
{
    const TempFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path temporary = folder.Path() / "tmp";
    fs::create_directories(temporary);
    {
        StagingRun killed(temporary);
        ASSERT_FALSE(killed.Name().empty());
        killed.End(SIGKILL);
    }
    ASSERT_FALSE(fs::is_empty(temporary));
    const std::pair<const char*, fs::file_type> planted[] = {{"Art/cursor.bmp", fs::file_type::character},
                                                             {"Campaign/training.shp", fs::file_type::directory},
                                                             {"Campaign/zephrane.ini", fs::file_type::fifo}};
    for (const auto& [path, type] : planted)
    {
        std::string reason;
        ASSERT_TRUE(Plant(data / path, type, reason)) << path << ": " << reason;
    }
    const fs::path out = folder.Path() / "out.txt";
    const fs::path err = folder.Path() / "err.txt";
    const std::string command = "TMPDIR='" + temporary.string() + "' '" ZEP_ZEPGEN_BINARY "' --reset '" +
                                data.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(Read(err), "zepgen: cannot replace your device Art/cursor.bmp: it is left as it is\n"
                         "zepgen: cannot replace your folder Campaign/training.shp: it is left as it is\n"
                         "zepgen: cannot replace your FIFO Campaign/zephrane.ini: it is left as it is\n");
    EXPECT_EQ(Read(out), "");
    for (const auto& [path, type] : planted)
        EXPECT_EQ(TypeAt(data / path), type) << path;
    const std::string manifest = Read(data / GeneratedFiles::MANIFEST);
    for (const char* generated : {"Art/bullet00.bmp", "Campaign/patrol.shp", "multiplayer/multiplayer.ini"})
    {
        EXPECT_NE(manifest.find(std::string(" ") + generated + "\n"), std::string::npos) << generated;
        EXPECT_TRUE(fs::is_regular_file(data / generated)) << generated;
    }
    EXPECT_TRUE(fs::is_empty(temporary));
}
