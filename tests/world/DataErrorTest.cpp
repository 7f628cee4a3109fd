#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <filesystem>
#include <vector>

#include "engine/draw/TextureList.h"
#include "engine/draw/TileSet.h"
#include "formats/DataErrors.h"
#include "formats/EnemyRecord.h"
#include "formats/PathResolver.h"
#include "support/ScratchFolder.h"
#include "support/StderrCapture.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/ships/LevelShips.h"

namespace
{
// The start of a level file: the tile-set name, then the side.
std::string LevelHead(uint16_t p_side)
{
    const std::string tileSet = "Art\\tile000.bmp";
    std::string bytes(1, static_cast<char>(tileSet.size()));
    bytes += tileSet;
    bytes += static_cast<char>(p_side & 0xFF);
    bytes += static_cast<char>(p_side >> 8);
    return bytes;
}

// Each kind of reader, fed a file it cannot read, names the file as it was
// asked for and says why, once, on standard error and through the channel.
class DataErrorTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        DataErrors::Clear();
    }
    void TearDown() override
    {
        DataErrors::Clear();
        ScratchFolder::TearDown();
    }
};

TEST_F(DataErrorTest, EveryReaderKindNamesTheFileAndTheReason)
{
    MakeFile("Art/garbage.bmp", "this is no bitmap");
    MakeFile("Art/huge.bmp", std::string("BM") + std::string(12, '\0') +
                                 std::string("\x28\0\0\0\xff\xff\0\0\x01\0\0\0", 12) + std::string(40, '\0'));
    MakeFile("Campaign/odd.lvl", LevelHead(7));
    // A whole level of a side the codec knows but the game does not play.
    MakeFile("Campaign/five.lvl", LevelHead(5) + std::string(5 * 5 * 2 + 4 + 1 + 4, '\0'));
    MakeFile("Campaign/cut.lvl", LevelHead(10) + std::string(6, '\0'));
    MakeFile("GOB/Parts/hull000.hul", std::string("\x03Hul", 4));
    MakeFile("Entity/air001.nme", std::string("\x04ship\x05\0\x09", 8));

    const struct
    {
        const char* name;
        std::function<void()> read;
        std::string line;
    } cases[] = {
        {"missing bitmap", [] { TextureList().Get("Art\\missing.bmp"); },
         "Art\\missing.bmp: No such file or directory"},
        {"garbage bitmap", [] { TextureList().Get("Art\\garbage.bmp"); },
         "Art\\garbage.bmp: not a Windows bitmap (no complete BM header)"},
        {"oversized bitmap", [] { TextureList().Get("Art\\huge.bmp"); },
         "Art\\huge.bmp: its size 65535 x 1 is outside 1 to 16384 pixels a side"},
        {"missing level",
         [] { Level().Load("Campaign\\none.lvl", nullptr, LevelShips(nullptr), g_mission.GetRegistry()); },
         "Campaign\\none.lvl: No such file or directory"},
        {"side no level has",
         [] { Level().Load("Campaign\\odd.lvl", nullptr, LevelShips(nullptr), g_mission.GetRegistry()); },
         "Campaign\\odd.lvl: the level side is not 5, 10, 20, 40, 80 or 160 tiles"},
        {"side the game does not play",
         [] { Level().Load("Campaign\\five.lvl", nullptr, LevelShips(nullptr), g_mission.GetRegistry()); },
         "Campaign\\five.lvl: the game plays levels of side 10, 20, 40, 80 or 160 tiles only"},
        {"level cut in its tiles",
         [] { Level().Load("Campaign\\cut.lvl", nullptr, LevelShips(nullptr), g_mission.GetRegistry()); },
         "Campaign\\cut.lvl: the file ends before the end of its tiles"},
        {"part file cut short", [] { Hull().Load("GOB\\Parts\\hull000.hul"); },
         "GOB\\Parts\\hull000.hul: the file ends inside its record; the missing fields read as 0"},
        {"missing part file", [] { Engine().Load("GOB\\Parts\\engine000.eng"); },
         "GOB\\Parts\\engine000.eng: No such file or directory"},
        {"picture named outside the data folder",
         [] { TextureList().Get(PathResolver::InsideOnly("..\\outside.bmp").c_str()); },
         "..\\outside.bmp: outside the data folder"},
        // Named as the level maker finds it in the data folder, not as the
        // level names it.
        {"enemy file cut short", [] { EnemyRecord().Read("entity\\AIR001.nme"); },
         "Entity/air001.nme: the file ends inside its record; the missing fields read as 0 or empty"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DataErrors::Clear();
        StderrCapture stderrText;
        c.read();
        // A second read of the same file tells nothing new.
        c.read();
        EXPECT_EQ(DataErrors::GetLines(), std::vector<std::string>{c.line});
        EXPECT_EQ(stderrText.Text(), c.line + "\n");
    }
}

// Names that leave the data folder are each told as written, once; what
// the readers then load (no name) is not told at all.
TEST_F(DataErrorTest, EachNameOutsideTheDataFolderIsToldOnce)
{
    StderrCapture stderrText;
    for (const char* name : {"..\\a.bmp", "/tmp/b.bmp", "..\\a.bmp", "C:\\c.bmp"})
        TextureList().Get(PathResolver::InsideOnly(name).c_str());
    const std::vector<std::string> expected = {"..\\a.bmp: outside the data folder",
                                               "/tmp/b.bmp: outside the data folder",
                                               "C:\\c.bmp: outside the data folder"};
    EXPECT_EQ(DataErrors::GetLines(), expected);
    EXPECT_EQ(stderrText.Text(), expected[0] + "\n" + expected[1] + "\n" + expected[2] + "\n");
}

// An enemy file the game file editor wrote holds ten fields and no box:
// whole, so nothing is told.
TEST_F(DataErrorTest, AnEnemyFileWithoutItsBoxIsNotCutShort)
{
    EnemyRecord record;
    record.image = "ship";
    record.weapon = "Laser";
    std::filesystem::create_directory("Entity");
    ASSERT_TRUE(record.Write("Entity/air002.nme"));
    DataErrors::Clear();
    EnemyRecord read;
    ASSERT_TRUE(read.Read("Entity\\air002.nme"));
    EXPECT_EQ(read, record);
    EXPECT_TRUE(DataErrors::GetLines().empty());
}

// A tile series may end before the count the level asks for: the numbers past
// its last file are not told, a gap inside it is. Its last file may lie in a
// folder that differs only in case.
TEST_F(DataErrorTest, ATileSeriesEndsWithoutAnErrorButAGapInItIsTold)
{
    const std::string notBitmap = ": not a Windows bitmap (no complete BM header)";
    const std::string missing = ": No such file or directory";
    const struct
    {
        std::vector<const char*> files;
        std::vector<std::string> expected;
    } cases[] = {
        {{"Art/s000.bmp", "Art/s002.bmp"},
         {"Art\\s000.bmp" + notBitmap, "Art\\s001.bmp" + missing, "Art\\s002.bmp" + notBitmap}},
        {{"Art/s000.bmp", "art/S003.BMP"},
         {"Art\\s000.bmp" + notBitmap, "Art\\s001.bmp" + missing, "Art\\s002.bmp" + missing,
          "Art\\s003.bmp" + notBitmap}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.files.back());
        std::filesystem::remove_all("Art");
        std::filesystem::remove_all("art");
        DataErrors::Clear();
        for (const char* file : c.files)
            MakeFile(file, "x");
        // Images take their textures from the window's list.
        TextureList textures;
        g_textureList = &textures;
        TileSet tiles;
        tiles.Load("Art\\s000.bmp", 6);
        g_textureList = nullptr;
        EXPECT_EQ(DataErrors::GetLines(), c.expected);
    }
}
}
