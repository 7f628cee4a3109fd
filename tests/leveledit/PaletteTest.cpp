/*
 * Tests the editor's three palette loaders against files written into the scratch folder: tile
 * series, numbered enemy files and entity bitmaps. Each test builds its files through the harness,
 * clears the log where earlier steps could have written to it, loads a palette, and then checks
 * the count, the order of names, sample pixels and masks, and the exact lines Logged() returns.
 * The failure tests loop over cases, each changing one file. They compare whole log messages and
 * check that faulty input leaves the palette empty or shorter.
 */
#include "leveledit/EnemyImageList.h"
#include "leveledit/EntityImageList.h"
#include "leveledit/TileImageList.h"

#include <wx/filefn.h>

#include <algorithm>
#include <functional>

#include "EditorHarness.h"
#include "support/HugePictures.h"
#include "support/PeakMemory.h"

namespace
{
class PaletteTest : public EditorTest
{
protected:
    // Gives an absolute path under the working folder. Expected log lines are built through it
    // too, so they spell the folder the same way the loader does.
    static wxString Path(const std::string& p_relative) { return wxGetCwd() + "/" + wxString(p_relative); }

    static wxColour Pixel(wxImageList& p_list, int p_index, int p_x, int p_y)
    {
        // Reads the list's stored bitmap back as an image, so the check sees the pixel after the
        // loader's scaling.
        const wxImage image = p_list.GetBitmap(p_index).ConvertToImage();
        return wxColour(image.GetRed(p_x, p_y), image.GetGreen(p_x, p_y), image.GetBlue(p_x, p_y));
    }

    // Whether the pixel is keyed out by the image's mask.
    static bool Transparent(wxImageList& p_list, int p_index, int p_x, int p_y)
    {
        const wxImage image = p_list.GetBitmap(p_index).ConvertToImage();
        // An image with no mask has no transparent pixel.
        return image.HasMask() && image.GetRed(p_x, p_y) == image.GetMaskRed() &&
               image.GetGreen(p_x, p_y) == image.GetMaskGreen() && image.GetBlue(p_x, p_y) == image.GetMaskBlue();
    }
};

TEST_F(PaletteTest, ATileSeriesIsCountedFromAnyOfItsBitmaps)
{
    for (int i = 0; i < 12; ++i)
        MakeBitmap(wxString::Format("Art/grass%03d.bmp", i).ToStdString(), 6, 4, static_cast<unsigned char>(i), 0, 0);
    // grass012 is missing, so the count stops at 12 even though grass013 exists.
    MakeBitmap("Art/grass013.bmp", 6, 4, 1, 1, 1); // after a gap: not part of the series
    TileImageList tiles;
    // The path is given in different letter case and names a middle number, yet the series is
    // still counted from 000. The base name and the path keep the spelling that was given.
    EXPECT_EQ(tiles.Load(Path("ART/Grass007.bmp")), 12);
    EXPECT_EQ(tiles.GetBaseName(), "Grass");
    EXPECT_EQ(tiles.GetPath(), Path("ART/Grass007.bmp"));
    EXPECT_EQ(tiles.GetSize(), wxSize(6, 4));
    EXPECT_EQ(Pixel(tiles, 11, 0, 0), wxColour(11, 0, 0));
    // The base name follows the last separator of either kind.
    TileImageList backslashed(wxGetCwd() + "/Art\\grass000.bmp");
    EXPECT_EQ(backslashed.GetImageCount(), 12);
    EXPECT_EQ(backslashed.GetBaseName(), "grass");
    EXPECT_TRUE(Logged().empty());
}

TEST_F(PaletteTest, ASeriesStopsAtAThousandTiles)
{
    MakeBitmap("Art/dust000.bmp", 2, 2, 9, 9, 9);
    const std::string bitmap = ReadFile("Art/dust000.bmp");
    // These are plain copies of one valid bitmap, so only the limit can stop the series short of
    // 1005.
    for (int i = 1; i < 1005; ++i)
        MakeFile(wxString::Format("Art/dust%03d.bmp", i).ToStdString(), bitmap);
    TileImageList tiles;
    EXPECT_EQ(tiles.Load(Path("Art/dust000.bmp")), 1000);
}

TEST_F(PaletteTest, ABrokenTileShiftsTheLaterOnesDown)
{
    MakeDataFolder();
    MakeFile("Art/rock001.bmp", "not a bitmap");
    TileImageList tiles;
    // Slot 1 holds tile 2's colour, so the broken file leaves no empty slot behind it.
    EXPECT_EQ(tiles.Load(Path("Art/rock000.bmp")), 3);
    EXPECT_EQ(Pixel(tiles, 1, 1, 1), TileColour(2));
    const std::string broken = Path("Art/rock001.bmp").ToStdString();
    // Each broken tile logs two lines: the failure and the decoder's reason.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Unable to load file: " + broken,
                                                  broken + ": not a Windows bitmap (no complete BM header)"}));
}

TEST_F(PaletteTest, TileSeriesFailuresAreLoggedAndLoadNothing)
{
    MakeDataFolder();
    MakeFile("Art/junk000.bmp", "not a bitmap");
    MakeBitmap("Art/grass000.BMP", 8, 8, 1, 2, 3);
    MakeBitmap("Art/ab.bmp", 8, 8, 1, 2, 3);
    MakeBitmap("Art.v2/tile", 8, 8, 1, 2, 3);
    MakeBitmap("rock000.bmp", 8, 8, 1, 2, 3);
    // Each path is paired with its whole log message. A message of two lines is written here with
    // a line break, and the loop below joins the logged lines the same way.
    const std::pair<wxString, std::string> cases[] = {
        {Path("Art/none000.bmp"), "Specified file doesn't exist."},
        {Path("Art/junk000.bmp"), "Unable to load specified image.\n" + Path("Art/junk000.bmp").ToStdString() +
                                      ": not a Windows bitmap (no complete BM header)"},
        {Path("Art/grass000.BMP"), "Specified file is not of type 'bmp'."},
        {Path("Art/ab.bmp"), "Unable to parse specified filename."},
        {Path("Art.v2/tile"), "Unable to parse specified filename."},
        {"rock000.bmp", "Unable to parse base filename from full filename."},
    };
    for (const auto& [path, message] : cases)
    {
        // Clears the log so each case sees only its own lines.
        ClearLog();
        TileImageList tiles;
        EXPECT_EQ(tiles.Load(path), 0) << path;
        const std::vector<std::string> logged = Logged();
        std::string lines;
        for (const std::string& line : logged)
            lines += (lines.empty() ? "" : "\n") + line;
        EXPECT_EQ(lines, message) << path;
    }
}

TEST_F(PaletteTest, EnemiesAreOrderedByTheirNumbers)
{
    MakeDataFolder();
    EnemyImageList enemies;
    ASSERT_TRUE(enemies.LoadDirectory(Path("entity")));
    ASSERT_EQ(enemies.GetNames().size(), 2u);
    EXPECT_EQ(enemies.GetNames()[0], "air000.nme");
    EXPECT_EQ(enemies.GetNames()[1], "air001.nme");
    EXPECT_EQ(enemies.GetImageCount(), 2);
    EXPECT_EQ(enemies.GetSize(), wxSize(64, 64));
    // The 16 x 48 hauler is stretched to 64 x 64 with its green heart kept exact.
    EXPECT_EQ(Pixel(enemies, 1, 1, 1), wxColour(120, 60, 10));
    EXPECT_FALSE(Transparent(enemies, 1, 1, 1));
    EXPECT_TRUE(Transparent(enemies, 1, 32, 32));
    EXPECT_FALSE(Transparent(enemies, 1, 15, 32)); // the edge of the heart, scaled without blending
    EXPECT_TRUE(Transparent(enemies, 1, 16, 16));
    EXPECT_TRUE(Logged().empty());
}

TEST_F(PaletteTest, AnyFaultyEnemyFileEmptiesThePalette)
{
    struct Case
    {
        const char* label;
        void (*make)();
        std::vector<std::string> log; // "@" stands for the Entity folder, "#" for the data folder
    };
    // A file outside the series (it opened) is named with what is wrong
    // with it and the rule, in lines short enough for the log window.
    const auto outside = [](const char* p_file, const std::string& p_fault) {
        // A file outside the series gives five lines: the file, its own fault, the naming rule,
        // what to do and the folder.
        return std::vector<std::string>{std::string("Enemy file outside the numbered series: ") + p_file, p_fault,
                                        "Levels name enemies by number: air000.nme, air001.nme, ...",
                                        "Rename or remove it: until then no enemies are shown.", "The folder: @"};
    };
    const auto missing = [](const std::string& p_picture, const std::string& p_reason) {
        // A picture that fails to load gives six lines, with the reason as the third line.
        return std::vector<std::string>{"Unable to load enemy bitmap: " + p_picture,
                                        "The enemy file: @/air001.nme",
                                        p_reason,
                                        "A picture's path starts in the data folder: Art\\ships\\raider.bmp",
                                        "Unable to add hull '" + p_picture + "' for enemy 'air001.nme' to Enemy List",
                                        "Fix its picture or remove it: until then no enemies are shown."};
    };
    const Case cases[] = {
        {"a hole", [] { std::filesystem::rename("Entity/air001.nme", "Entity/air002.nme"); },
         outside("air002.nme", "Its number 002 leaves a gap: with 2 files the last is air001.nme.")},
        {"an odd name", [] { std::filesystem::rename("Entity/air001.nme", "Entity/air01x.nme"); },
         outside("air01x.nme", "air01x.nme is not named air, three digits and .nme.")},
        {"a number taken twice", [] { MakeEnemy("Entity/AIR001.NME", "Art\\Ships\\raider.bmp"); },
         outside("air001.nme", "Another file of the folder has the number 001.")},
        {"a name of its own", [] { MakeEnemy("Entity/myship.nme", "Art\\Ships\\raider.bmp"); },
         outside("myship.nme", "myship.nme is not named air, three digits and .nme.")},
        {"a number after a gap", [] { MakeEnemy("Entity/air004.nme", "Art\\Ships\\raider.bmp"); },
         outside("air004.nme", "Its number 004 leaves a gap: with 3 files the last is air002.nme.")},
        // A picture that does not load names the enemy file, what is
        // missing or wrong, and the rule.
        {"a missing picture", [] { MakeEnemy("Entity/air001.nme", "Art\\nothing.bmp"); },
         missing("Art\\nothing.bmp", "The data folder has no Art\\nothing.bmp: #")},
        {"a picture in a folder the data folder lacks, as ZepFiles names it",
         [] { MakeEnemy("Entity/air001.nme", "Entities\\lancer.bmp"); },
         missing("Entities\\lancer.bmp", "The data folder has no Entities: #")},
        {"a picture path through a file", [] { MakeEnemy("Entity/air001.nme", "Art\\rock000.bmp\\x.bmp"); },
         missing("Art\\rock000.bmp\\x.bmp", "The data folder has no Art\\rock000.bmp\\x.bmp: #")},
        {"no picture named", [] { MakeEnemy("Entity/air001.nme", ""); },
         missing("", "The enemy file names no picture.")},
        {"a picture that is no bitmap",
         [] { MakeFile("Art/Ships/hauler.bmp", "not a bitmap"); },
         {"Unable to load enemy bitmap: art\\ships\\HAULER.bmp", "The enemy file: @/air001.nme",
          "#/art/ships/HAULER.bmp: not a Windows bitmap (no complete BM header)",
          "Unable to add hull 'art\\ships\\HAULER.bmp' for enemy 'air001.nme' to Enemy List",
          "Fix its picture or remove it: until then no enemies are shown."}},
        {"no enemy files",
         [] {
             // With both enemy files removed the folder is empty, and only one line is logged.
             std::filesystem::remove("Entity/air000.nme");
             std::filesystem::remove("Entity/air001.nme");
         },
         {"Unable to find any enemy files in directory: @"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Removes the folder first, so files renamed or added by an earlier case are gone before
        // the data folder is made again.
        std::filesystem::remove_all("Entity");
        MakeDataFolder();
        c.make();
        ClearLog();
        EnemyImageList enemies;
        EXPECT_FALSE(enemies.LoadDirectory(Path("Entity")));
        EXPECT_EQ(enemies.GetImageCount(), 0);
        EXPECT_TRUE(enemies.GetNames().empty());
        std::vector<std::string> expected;
        // Each placeholder is replaced at its first occurrence only, which is enough because no
        // line holds one twice.
        for (std::string line : c.log)
        {
            if (line.find('@') != std::string::npos)
                line.replace(line.find('@'), 1, Path("Entity").ToStdString());
            if (line.find('#') != std::string::npos)
                line.replace(line.find('#'), 1, wxGetCwd().ToStdString());
            expected.push_back(line);
        }
        EXPECT_EQ(Logged(), expected);
        // Lines that name a path are as long as the path makes them.
        for (const std::string& line : c.log)
        {
            // Only lines without a placeholder or backslash are held to 70 characters. Lines that
            // name a path are as long as the path makes them.
            if (line.find_first_of("@#\\") == std::string::npos)
            {
                EXPECT_LE(line.size(), 70u) << "fits the log window: " << line;
            }
        }
    }
    ClearLog();
    EnemyImageList none;
    EXPECT_FALSE(none.LoadDirectory(Path("Nowhere")));
    EXPECT_EQ(Logged(), std::vector<std::string>{("Unable to locate directory: " + Path("Nowhere")).ToStdString()});
}

TEST_F(PaletteTest, EveryPictureHeaderIsCheckedBeforeAnythingIsDecoded)
{
    // Each picture the palettes load, in its turn a 54-byte file declaring
    // 20,000 x 20,000 pixels, or 16,000 x 16,000 (within the sides the game
    // takes, but without its rows): refused from its header, as the game
    // refuses it, and named in the log with the reason, the palette going
    // on with what it can load.
    struct Case
    {
        const char* label;
        const char* file;
        std::function<void()> load;
        // The enemy's picture is logged as the enemy file spells it, so its expected path is
        // art/ships/HAULER.bmp rather than the file written.
        const char* logged; // the path as the loader names it
    };
    const Case cases[] = {
        {"the chosen tile of a series", "Art/rock000.bmp",
         [] {
             TileImageList tiles;
             EXPECT_EQ(tiles.Load(Path("Art/rock000.bmp")), 0);
         },
         "Art/rock000.bmp"},
        {"a later tile of the series", "Art/rock002.bmp",
         [] {
             TileImageList tiles;
             EXPECT_EQ(tiles.Load(Path("Art/rock000.bmp")), 3);
         },
         "Art/rock002.bmp"},
        {"an entity bitmap", "Entity/crate.bmp",
         [] {
             EntityImageList entities(64, 64);
             EXPECT_EQ(entities.LoadDirectory(Path("Entity")), 1);
         },
         "Entity/crate.bmp"},
        {"an enemy's picture", "Art/Ships/hauler.bmp",
         [] {
             EnemyImageList enemies;
             EXPECT_FALSE(enemies.LoadDirectory(Path("Entity")));
         },
         "art/ships/HAULER.bmp"},
    };
    const std::pair<uint32_t, const char*> pictures[] = {
        {20000, ": its size 20000 x 20000 is outside 1 to 16384 pixels a side"},
        {16000, ": the file ends before its last row of pixels"},
    };
    for (const Case& c : cases)
    {
        for (const auto& [side, reason] : pictures)
        {
            SCOPED_TRACE(std::string(c.label) + ", " + std::to_string(side) + " a side");
            MakeDataFolder();
            MakeFile(c.file, HugePictures::Bitmap(side));
            ClearLog();
            PeakMemory peak;
            ASSERT_TRUE(peak.Reset()) << "the peak resident memory cannot be reset";
            c.load();
            // 64u << 20 is 67,108,864 bytes. A 16,000 x 16,000 picture at even one byte a pixel
            // would need 256,000,000, so staying below the bound shows the pixels were never
            // allocated.
            EXPECT_LT(peak.Rise(), 64u << 20);
            const std::string line = Path(c.logged).ToStdString() + reason;
            const std::vector<std::string> logged = Logged();
            // Searches rather than comparing the whole log, because a loader may log other lines
            // around the reason.
            EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
        }
    }
}

TEST_F(PaletteTest, EntitiesAreEveryBitmapOfTheFolderSqueezedToTheListSize)
{
    MakeDataFolder();
    MakeFile("Entity/broken.bmp", "garbage");
    EntityImageList entities(64, 64);
    // broken.bmp is skipped, so two of the folder's bitmaps load.
    EXPECT_EQ(entities.LoadDirectory(Path("Entity")), 2);
    ASSERT_EQ(entities.GetNames().size(), 2u);
    EXPECT_EQ(entities.GetNames()[0], "beacon.bmp");
    EXPECT_EQ(entities.GetNames()[1], "crate.bmp");
    // 128 x 32 squeezed to 64 x 64: the magenta frame stays, its green middle too.
    EXPECT_EQ(Pixel(entities, 0, 1, 1), wxColour(250, 0, 250));
    EXPECT_TRUE(Transparent(entities, 0, 32, 32));
    EXPECT_FALSE(Transparent(entities, 0, 1, 1));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Unable to load bitmap 'broken.bmp.",
                                                  Path("Entity/broken.bmp").ToStdString() +
                                                      ": not a Windows bitmap (no complete BM header)"}));
    ClearLog();
    // Given a folder, the constructor loads it at once. A folder that does not exist gives an
    // empty list and one log line.
    EntityImageList none(64, 64, Path("Nowhere"));
    EXPECT_EQ(none.GetImageCount(), 0);
    EXPECT_EQ(Logged(), std::vector<std::string>{("Unable to locate directory: " + Path("Nowhere")).ToStdString()});
}
} // namespace
