#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include "content/CampaignScripts.h"
#include "content/DataFolder.h"
#include "content/FileBytes.h"
#include "content/GeneratedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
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
    std::map<std::string, std::string> second = FIRST;
    for (auto& [path, bytes] : second)
        bytes = "newer " + bytes;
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
        // "=" for the generator's first bytes of the linked file.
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
        // Without its records every file that differs counts as the user's.
        {"the manifest",
         GeneratedFiles::MANIFEST,
         "manifest.txt",
         "my manifest",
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
        if (c.m_before != nullptr)
            Write(target, std::string(c.m_before) == "=" ? FIRST.at(c.m_link) : c.m_before);
        fs::remove_all(link);
        fs::create_symlink(target, link);
        std::map<std::string, std::string> second = FIRST;
        for (auto& [path, bytes] : second)
            bytes = "newer " + bytes;
        Stage(second);

        EXPECT_EQ(Run(c.m_reset), c.m_report);
        std::string before = c.m_before == nullptr ? "" : c.m_before;
        if (before == "=")
            before = FIRST.at(c.m_link);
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
