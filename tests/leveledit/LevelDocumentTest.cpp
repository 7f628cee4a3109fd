/*
 * Tests LevelDocument without a frame. The tests cover accepted sizes, resizing, cell edits, where
 * placed objects land and which one a point finds, and when the modified flag is set or cleared.
 * They also cover the save question, round trips through LevelFile, entity-image matching, refused
 * and damaged files, failed saves, files cut short, and drawing. Each test runs in the standard
 * scratch data folder with the rock series loaded into m_tiles. Painted supplies a 10 x 10 level
 * with a known pattern that most tests start from. LevelDrawingTest renders into a white memory
 * bitmap and compares pixels with the standard tile colours.
 */
#include "leveledit/EditorPath.h"
#include "leveledit/EntityImageList.h"
#include "leveledit/LevelDocument.h"
#include "formats/LevelFile.h"
#include "leveledit/TileImageList.h"

#include <wx/dcmemory.h>
#include <wx/filedlg.h>

#include "EditorHarness.h"
#include "support/FileSizeLimit.h"

namespace
{
// ExpectMessage matches text and caption exactly, so this must equal the document's wording,
// including the double space.
const char* const SAVE_QUESTION =
    "The level has been modified since it was last saved.  Do you want to save it before closing?";

class LevelDocumentTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        MakeDataFolder();
        // Load is given the third file of the series and still returns 4, the whole series. Saved
        // levels later name it as Art\rock000.bmp.
        ASSERT_EQ(m_tiles.Load(wxString(PathOf("Art/rock002.bmp"))), 4);
    }

    // A 10 x 10 level painted with tile (c + r) % 4, not yet saved.
    std::unique_ptr<LevelDocument> Painted()
    {
        // m_blank starts empty; only the blank-tile drawing test loads a bitmap into it.
        auto level = std::make_unique<LevelDocument>(&m_blank);
        level->SetTileImages(&m_tiles);
        EXPECT_TRUE(level->SetSize(10, 10));
        // Cell (c, r) holds (c + r) % 4: cell (3, 2) holds 1, and all four tiles appear.
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column)
                level->SetTile((column + row) % 4, column, row);
        return level;
    }

    TileImageList m_tiles;
    wxBitmap m_blank;
};

TEST_F(LevelDocumentTest, SizesAreSquareFiveTimesAPowerOfTwoUpTo160)
{
    // Accepted sides are 5 times a power of two up to 160 (5, 10, 20, 40, 80, 160). The refused
    // sizes are 7, 15 (three fives), non-square 10 x 20, zero, negative, 320 (past the limit) and
    // 165.
    const std::pair<int, int> refused[] = {{7, 7}, {15, 15}, {10, 20}, {0, 0}, {-5, -5}, {320, 320}, {165, 165}};
    const std::pair<int, int> accepted[] = {{5, 5}, {10, 10}, {40, 40}, {160, 160}};
    for (auto [width, height] : refused)
    {
        LevelDocument level(&m_blank);
        EXPECT_FALSE(level.SetSize(width, height)) << width << " x " << height;
        // A refused size leaves a new level at 0 x 0.
        EXPECT_EQ(level.GetSize(), wxSize(0, 0));
    }
    for (auto [width, height] : accepted)
    {
        LevelDocument level(&m_blank);
        EXPECT_TRUE(level.SetSize(width, height)) << width;
        // New cells start blank (-1), checked here at the far corner.
        EXPECT_EQ(level.GetTile(width - 1, height - 1), -1);
    }
}

TEST_F(LevelDocumentTest, ResizingKeepsTheTopLeftCells)
{
    auto level = Painted();
    ASSERT_TRUE(level->SetSize(20, 20));
    // Growing keeps old cells at their coordinates and blanks the new ones. Shrinking drops the
    // right and bottom: (4, 3) keeps 7 % 4 = 3.
    EXPECT_EQ(level->GetTile(9, 9), (9 + 9) % 4);
    EXPECT_EQ(level->GetTile(10, 0), -1);
    EXPECT_EQ(level->GetTile(19, 19), -1);
    ASSERT_TRUE(level->SetSize(5, 5));
    EXPECT_EQ(level->GetTile(4, 3), (4 + 3) % 4);
    EXPECT_EQ(level->GetTile(5, 0), -1);
    // A refused resize leaves the level at 5 x 5.
    EXPECT_FALSE(level->SetSize(7, 7));
    EXPECT_EQ(level->GetSize(), wxSize(5, 5));
}

TEST_F(LevelDocumentTest, CellEditsOutsideTheMapOrBelowBlankAreRefused)
{
    auto level = Painted();
    // -2 is below blank. Column 10 of a 10-wide map and row -1 lie outside.
    EXPECT_FALSE(level->SetTile(-2, 0, 0));
    EXPECT_FALSE(level->SetTile(3, 10, 0));
    EXPECT_FALSE(level->SetTile(3, 0, -1));
    EXPECT_TRUE(level->SetTile(-1, 9, 9));
    EXPECT_EQ(level->GetTile(9, 9), -1);
    EXPECT_TRUE(level->SetTile(500, 0, 0)); // not checked against the tile count
    // FillBlank writes only a blank cell. (0, 0) now holds 500 and is refused; (9, 9) was blanked
    // above and is filled.
    EXPECT_FALSE(level->FillBlank(2, 0, 0));
    EXPECT_TRUE(level->FillBlank(2, 9, 9));
    EXPECT_EQ(level->GetTile(9, 9), 2);
}

TEST_F(LevelDocumentTest, ObjectsAreCentredAndFindAnswersTheOldest)
{
    LevelDocument level(&m_blank);
    // Objects are centred on the point: 100 gives a corner at 68, so each box is 64 wide (68 to
    // 131 inclusive).
    level.AddEnemy(4, 100, 100);
    level.AddEnemy(9, 120, 120);
    const auto& enemies = level.GetEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->m_x, 68);
    EXPECT_EQ(enemies[0]->m_y, 68);
    EXPECT_EQ(level.FindEnemyAt(68, 68), enemies[0].get());
    // (131, 131) lies in both boxes, and the earlier object is answered. (132, 70) is right of the
    // first box and above the second (which starts at 88), so nothing is found.
    EXPECT_EQ(level.FindEnemyAt(131, 131), enemies[0].get()); // both boxes hold it
    EXPECT_EQ(level.FindEnemyAt(132, 70), nullptr);
    EXPECT_EQ(level.FindEnemyAt(140, 140), enemies[1].get());
    EXPECT_EQ(level.FindEntityAt(100, 100), nullptr);
    PlacedObject* older = enemies[0].get();
    EXPECT_TRUE(level.RemoveEnemy(older));
    // An enemy pointer is not found in the entity list. After the removal, enemies[0] is the
    // second enemy, whose box 88 to 151 holds (100, 100).
    EXPECT_FALSE(level.RemoveEntity(enemies[0].get()));
    EXPECT_EQ(level.FindEnemyAt(100, 100), enemies[0].get());
}

TEST_F(LevelDocumentTest, TheModifiedFlagFollowsEveryChangeAndSave)
{
    LevelDocument fresh(&m_blank);
    // A level never saved counts as modified.
    EXPECT_TRUE(fresh.IsModified());

    auto level = Painted();
    ASSERT_TRUE(level->SaveTo("Campaign/a.lvl"));
    EXPECT_FALSE(level->IsModified());
    EXPECT_TRUE(level->GetFileName().empty()); // SaveTo keeps the level's own name

    using Change = void (*)(LevelDocument&);
    // Each change must set the flag after a fresh save, even SetSize to the same 10 x 10.
    const Change changes[] = {
        [](LevelDocument& l) { l.SetTile(1, 0, 0); },    [](LevelDocument& l) { l.SetSize(10, 10); },
        [](LevelDocument& l) { l.AddEnemy(0, 10, 10); }, [](LevelDocument& l) { l.AddEntity(0, 10, 10); },
        [](LevelDocument& l) { l.MarkModified(); },
    };
    for (Change change : changes)
    {
        ASSERT_TRUE(level->SaveTo("Campaign/a.lvl"));
        change(*level);
        EXPECT_TRUE(level->IsModified());
    }
    // Refused edits change nothing.
    ASSERT_TRUE(level->SaveTo("Campaign/a.lvl"));
    // These are refused (tile below blank, side 3), so the flag stays clear.
    level->SetTile(-5, 0, 0);
    level->SetSize(3, 3);
    EXPECT_FALSE(level->IsModified());
}

TEST_F(LevelDocumentTest, SaveQuestionAnswers)
{
    {
        auto level = Painted();
        bool result = true;
        // Cancel stops the close (false). No lets it go on (true) and writes nothing.
        wxTEST_DIALOG(result = level->QuerySave(), ExpectMessage(SAVE_QUESTION, "Save?", wxCANCEL));
        EXPECT_FALSE(result);
        wxTEST_DIALOG(result = level->QuerySave(), ExpectMessage(SAVE_QUESTION, "Save?", wxNO));
        EXPECT_TRUE(result);
        EXPECT_FALSE(wxFileExists("Campaign/b.lvl"));
    }
    {
        // Yes without a file name asks for one; cancelling it keeps the level open.
        auto level = Painted();
        bool result = true;
        // Yes on an unnamed level opens a file dialog; cancelling that keeps the level open.
        wxTEST_DIALOG(result = level->QuerySave(), ExpectMessage(SAVE_QUESTION, "Save?", wxYES),
                      wxExpectModal<wxFileDialog>("", wxID_CANCEL));
        EXPECT_FALSE(result);
        const wxString path = PathOf("Campaign/b.lvl");
        wxTEST_DIALOG(result = level->QuerySave(), ExpectMessage(SAVE_QUESTION, "Save?", wxYES),
                      wxExpectModal<wxFileDialog>(path));
        EXPECT_TRUE(result);
        EXPECT_EQ(level->GetFileName(), path);
        EXPECT_TRUE(wxFileExists(path));
        // Saved and untouched: no question.
        EXPECT_TRUE(level->QuerySave());
        level->SetTile(0, 0, 0);
        EXPECT_TRUE(level->Save());
    }
}

TEST_F(LevelDocumentTest, ALevelRoundTripsThroughItsFile)
{
    // Loads the standard Entity folder: beacon.bmp and crate.bmp.
    EntityImageList entities(64, 64, wxString(PathOf("Entity")));
    ASSERT_EQ(entities.GetNames().size(), 2u);
    auto level = Painted();
    level->SetEntityImages(&entities);
    level->AddEntity(1, 300, 200);
    level->AddEntity(0, 40, 40);
    level->GetEntities()[0]->m_name = wxString("gate \xe9", wxConvISO8859_1);
    level->AddEnemy(7, 500, 500);
    // A point of -100 centres to -132; negative positions survive the file.
    level->AddEnemy(42, -100, 64);
    level->GetEnemies()[1]->m_name = "leader";
    ASSERT_TRUE(level->SaveTo("Campaign/round.lvl"));

    LevelFile file;
    ASSERT_EQ(file.Read("campaign\\ROUND.lvl"), LevelFile::ReadResult::LOADED);
    EXPECT_EQ(file.m_tileSet, "Art\\rock000.bmp");
    // Enemy types are written as three-digit strings.
    EXPECT_EQ(file.m_enemies[0].m_digits, "007");
    EXPECT_EQ(file.m_enemies[1].m_digits, "042");
    EXPECT_EQ(file.m_entities[0].m_name, "gate \xe9");
    // Entities are stored by bitmap name; the first added has type 1, the crate.
    EXPECT_EQ(file.m_entities[0].m_bitmap, "crate.bmp");

    LevelDocument loaded(&m_blank);
    loaded.SetEntityImages(&entities);
    // Load answers the level's tile-set path, which the caller uses to load tiles.
    EXPECT_EQ(loaded.Load("Campaign/round.lvl"), "Art\\rock000.bmp");
    EXPECT_FALSE(loaded.IsModified());
    EXPECT_EQ(loaded.GetSize(), wxSize(10, 10));
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(loaded.GetTile(column, row), (column + row) % 4);
    ASSERT_EQ(loaded.GetEntities().size(), 2u);
    EXPECT_EQ(loaded.GetEntities()[0]->m_name, wxString("gate \xe9", wxConvISO8859_1));
    EXPECT_EQ(loaded.GetEntities()[0]->m_type, 1);
    // Types are recovered from the stored bitmap names through the entity list: beacon.bmp maps
    // back to 0.
    EXPECT_EQ(loaded.GetEntities()[1]->m_fileName, "beacon.bmp");
    EXPECT_EQ(loaded.GetEntities()[1]->m_type, 0);
    ASSERT_EQ(loaded.GetEnemies().size(), 2u);
    EXPECT_EQ(loaded.GetEnemies()[1]->m_type, 42);
    EXPECT_EQ(loaded.GetEnemies()[1]->m_x, -132);
    EXPECT_EQ(loaded.GetEnemies()[1]->m_name, "leader");

    // Written again unchanged, byte for byte.
    loaded.SetTileImages(&m_tiles);
    ASSERT_TRUE(loaded.SaveTo("Campaign/again.lvl"));
    // Tile images are set before this save, as they were for the first one; the two files must
    // then match exactly.
    EXPECT_EQ(ReadFile("Campaign/again.lvl"), ReadFile("Campaign/round.lvl"));
}

TEST_F(LevelDocumentTest, EntityImagesMatchTheHighestEqualNameOrNone)
{
    LevelFile file;
    file.m_tileSet = "Art\\rock000.bmp";
    file.m_side = 5;
    file.m_tiles.assign(25, 0);
    // An exact name, the same name in another case, and a name with no image.
    file.m_entities = {{"", "crate.bmp", 0, 0}, {"", "CRATE.bmp", 0, 0}, {"", "missing.bmp", 1, 1}};
    ASSERT_TRUE(file.Write("Campaign/e.lvl"));
    // This bitmap sits in a subfolder and must not be counted: two names before, three after
    // Entity2 adds a second crate.bmp.
    MakeBitmap("Entity/more/x.bmp", 4, 4, 1, 2, 3);
    EntityImageList entities(64, 64, wxString(PathOf("Entity")));
    // Two images of one name: copy the list's names with a repeat.
    MakeBitmap("Entity2/crate.bmp", 4, 4, 1, 2, 3);
    entities.LoadDirectory(wxString(PathOf("Entity2")));
    ASSERT_EQ(entities.GetNames().size(), 3u);

    LevelDocument level(&m_blank);
    level.SetEntityImages(&entities);
    ASSERT_FALSE(level.Load("Campaign/e.lvl").empty());
    // The exact match takes the highest equal index (crate at 1 and 2 gives 2). The differently
    // cased and missing names get -1, and the missing one keeps its file name.
    EXPECT_EQ(level.GetEntities()[0]->m_type, 2);
    EXPECT_EQ(level.GetEntities()[1]->m_type, -1);
    EXPECT_EQ(level.GetEntities()[2]->m_type, -1);
    EXPECT_EQ(level.GetEntities()[2]->m_fileName, "missing.bmp");

    LevelDocument noImages(&m_blank);
    ASSERT_FALSE(noImages.Load("Campaign/e.lvl").empty());
    // Without an entity list, every entity gets -1.
    EXPECT_EQ(noImages.GetEntities()[0]->m_type, -1);
}

TEST_F(LevelDocumentTest, DamagedFilesAndSoundFilesAreNotLoaded)
{
    LevelFile file;
    file.m_tileSet = "Art\\rock000.bmp";
    file.m_side = 5;
    file.m_tiles.assign(25, LevelFile::BLANK_TILE);
    file.m_soundFlag = 1;
    ASSERT_TRUE(file.Write("Campaign/sound.lvl"));
    LevelDocument level(&m_blank);
    wxString result = "x";
    // A sound flag refuses the load with a message; the result is empty.
    wxTEST_DIALOG(result = level.Load("Campaign/sound.lvl"),
                  ExpectMessage("This level contains a sound file, which isn't yet supported.  The level could not "
                                "be loaded.",
                                "Message"));
    EXPECT_TRUE(result.empty());

    MakeFile("Campaign/bad.lvl", std::string("\x00\x07\x00", 3) + std::string(200, '\0'));
    MakeFile("Campaign/short.lvl", std::string("\x00\x0a\x00", 3) + std::string(20, '\0'));
    // A damaged file, a short file and a missing one each give an empty result, with no dialog
    // expected.
    for (const char* path : {"Campaign/bad.lvl", "Campaign/short.lvl", "Campaign/none.lvl"})
    {
        LevelDocument other(&m_blank);
        EXPECT_TRUE(other.Load(path).empty()) << path;
    }

    // Blank cells read from a file stay blank.
    file.m_soundFlag = 0;
    ASSERT_TRUE(file.Write("Campaign/blank.lvl"));
    LevelDocument blank(&m_blank);
    ASSERT_FALSE(blank.Load("Campaign/blank.lvl").empty());
    // A file cell holding BLANK_TILE reads back as -1.
    EXPECT_EQ(blank.GetTile(4, 4), -1);
}

TEST_F(LevelDocumentTest, FailedSavesReportFalseKeepTheFlagAndTheOldFile)
{
    MakeFile("Campaign/old.lvl", "old level");
    MakeFile("Campaign/folder.lvl/inside.lvl", "a file in a folder");
    auto level = Painted();
    level->SetTile(-1, 3, 3);
    bool result = true;
    // Blank cells refuse the save with a message before any write.
    wxTEST_DIALOG(result = level->SaveTo("Campaign/old.lvl"),
                  ExpectMessage("Unable to save a level with blank tiles!", "Message"));
    EXPECT_FALSE(result);
    level->SetTile(0, 3, 3);
    // Cleared so only the failures below are compared.
    ClearLog();

    // Each failure is logged with the file and the reason, the system's
    // where the system refused.
    level->AddEnemy(1, 0, 0);
    // 256 characters, one past the 255-byte field limit.
    level->GetEnemies()[0]->m_name = wxString(256, 'n');
    EXPECT_FALSE(level->SaveTo("Campaign/old.lvl"));
    level->GetEnemies()[0]->m_name = "ok";
    EXPECT_FALSE(level->SaveTo("No such folder/x.lvl"));
    EXPECT_FALSE(level->SaveTo("Campaign/old.lvl/x.lvl"));
    EXPECT_FALSE(level->SaveTo("Campaign/folder.lvl"));
    // The disk fills up part-way.
    {
        // FileSizeLimit caps file size while in scope, so the write fails part-way with "File too
        // large".
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.IsActive());
        result = level->SaveTo("Campaign/old.lvl");
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{
                  "Unable to save level to Campaign/old.lvl: a name, bitmap name or tile-set path is longer than 255 "
                  "bytes",
                  "Unable to save level to No such folder/x.lvl: No such file or directory",
                  "Unable to save level to Campaign/old.lvl/x.lvl: Not a directory",
                  "Unable to save level to Campaign/folder.lvl: Is a directory",
                  "Unable to save level to Campaign/old.lvl: File too large",
              }));

    EXPECT_TRUE(level->IsModified());
    // No failure, including the part-way one, replaces the old file's contents.
    EXPECT_EQ(ReadFile("Campaign/old.lvl"), "old level");
    EXPECT_EQ(ReadFile("Campaign/folder.lvl/inside.lvl"), "a file in a folder");
    EXPECT_TRUE(level->SaveTo("Campaign/old.lvl"));
}

// A file cut inside its object lists opens with the records before the cut;
// writing it back would drop the rest from the file for good, so the level
// asks first, until it has been saved over the file once.
TEST_F(LevelDocumentTest, ALevelCutShortAsksBeforeItIsSavedOverItsFile)
{
    LevelFile file;
    file.m_tileSet = "Art\\rock000.bmp";
    file.m_side = 5;
    file.m_tiles.assign(25, 1);
    file.m_enemies = {{"000", "first", 10, 10}, {"001", "target", 20, 20}};
    ASSERT_TRUE(file.Write("Campaign/whole.lvl"));
    const std::string whole = ReadFile("Campaign/whole.lvl");
    // Five bytes off the end land inside the enemy list, leaving only the first enemy.
    const std::string cut = whole.substr(0, whole.size() - 5);
    MakeFile("Campaign/cut.lvl", cut);

    LevelDocument level(&m_blank);
    level.SetTileImages(&m_tiles);
    EXPECT_EQ(level.Load(Path("Campaign/cut.lvl")), "Art\\rock000.bmp");
    ASSERT_EQ(level.GetEnemies().size(), 1u);
    // A level cut short opens already modified.
    EXPECT_TRUE(level.IsModified());
    const wxString question = "The file " + Path("Campaign/cut.lvl") +
                              " ended inside its object lists when it was opened: the objects after the cut are "
                              "not in this level and would be lost from the file.  Save over it anyway?";
    bool saved = true;
    // Answering No writes nothing and leaves the flag set.
    wxTEST_DIALOG(saved = level.Save(), ExpectMessage(question, "Overwrite Level?", wxNO));
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile("Campaign/cut.lvl"), cut);
    EXPECT_TRUE(level.IsModified());

    // Another file is written without the question.
    EXPECT_TRUE(level.SaveTo(Path("Campaign/copy.lvl")));
    wxTEST_DIALOG(saved = level.Save(), ExpectMessage(question, "Overwrite Level?", wxYES));
    EXPECT_TRUE(saved);
    LevelFile back;
    EXPECT_EQ(back.Read("Campaign/cut.lvl"), LevelFile::ReadResult::LOADED);
    EXPECT_EQ(back.m_enemies.size(), 1u);
    // Whole now: saved again without asking.
    level.SetTile(2, 0, 0);
    // Once the level has been saved over its file, it is treated as whole and no longer asks.
    EXPECT_TRUE(level.Save());
}

// Draws a level of 8 x 8 tiles into a memory bitmap and reads pixels back.
class LevelDrawingTest : public LevelDocumentTest
{
protected:
    wxImage Render(LevelDocument& p_level, int p_firstColumn, int p_firstRow, int p_width, int p_height)
    {
        // The 24-bit target is cleared to white, so pixels Draw leaves untouched read white.
        wxBitmap target(p_width, p_height, 24);
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        EXPECT_TRUE(p_level.Draw(dc, p_firstColumn, p_firstRow, p_width, p_height));
        // The bitmap is deselected before ConvertToImage so the drawn pixels are in it.
        dc.SelectObject(wxNullBitmap);
        return target.ConvertToImage();
    }

    static wxColour At(const wxImage& p_image, int p_x, int p_y)
    {
        return wxColour(p_image.GetRed(p_x, p_y), p_image.GetGreen(p_x, p_y), p_image.GetBlue(p_x, p_y));
    }
};

TEST_F(LevelDrawingTest, TilesBlanksAndUnknownValues)
{
    wxString whyNot;
    ASSERT_TRUE(EditorPath::LoadBitmap(wxString(PathOf("Art/blanktile.bmp")), m_blank, whyNot)) << whyNot;
    auto level = Painted();
    level->SetTile(-1, 1, 0);
    level->SetTile(77, 2, 0);
    const wxImage image = Render(*level, 0, 0, 40, 40);
    EXPECT_EQ(At(image, 3, 3), TileColour(0));
    // x 11 is column 1, the blank cell, drawn with the blank-tile bitmap. x 19 is column 2, value
    // 77, which draws nothing.
    EXPECT_EQ(At(image, 11, 3), wxColour(90, 90, 90));
    EXPECT_EQ(At(image, 19, 3), *wxWHITE); // no such tile: nothing drawn
    EXPECT_EQ(At(image, 3, 11), TileColour(1));
    // Scrolled by two columns and one row.
    const wxImage scrolled = Render(*level, 2, 1, 40, 40);
    // Scrolled by (2, 1), pixel (3, 3) shows cell (2, 1): (2 + 1) % 4 = 3.
    EXPECT_EQ(At(scrolled, 3, 3), TileColour(3));
}

TEST_F(LevelDrawingTest, RedLinesMarkFifteenTilesInsideEachEdge)
{
    auto level = std::make_unique<LevelDocument>(&m_blank);
    level->SetTileImages(&m_tiles);
    ASSERT_TRUE(level->SetSize(40, 40));
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 40; ++column)
            level->SetTile(1, column, row);
    const wxImage whole = Render(*level, 0, 0, 320, 320);
    // In a 40-wide level the lines are at columns 15 and 40 - 15 = 25, which are pixels 120 and
    // 200; column 20 has no line.
    EXPECT_EQ(At(whole, 15 * 8, 50), *wxRED);
    EXPECT_EQ(At(whole, 25 * 8, 50), *wxRED);
    EXPECT_EQ(At(whole, 50, 15 * 8), *wxRED);
    EXPECT_EQ(At(whole, 50, 25 * 8), *wxRED);
    EXPECT_EQ(At(whole, 20 * 8, 50), TileColour(1));
    // From column 20 only the line at 25 is in view.
    const wxImage right = Render(*level, 20, 0, 160, 160);
    // From column 20, column 25 falls at x 40; column 15 is out of view, so no other pixel is red.
    EXPECT_EQ(At(right, 5 * 8, 50), *wxRED);
    for (int x = 0; x < 160; ++x)
    {
        if (x != 5 * 8)
        {
            EXPECT_NE(At(right, x, 50), *wxRED) << x;
        }
    }
}

TEST_F(LevelDrawingTest, ObjectsAreKeyedAndCulledAtTheFirstVisibleCell)
{
    EntityImageList entities(64, 64, wxString(PathOf("Entity")));
    auto level = std::make_unique<LevelDocument>(&m_blank);
    level->SetTileImages(&m_tiles);
    level->SetEntityImages(&entities);
    ASSERT_TRUE(level->SetSize(40, 40));
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 40; ++column)
            level->SetTile(0, column, row);
    // Centring subtracts 32, so the corner is (8, 8): (9, 9) shows the crate and the centre (40,
    // 40) shows tile 0 through the keyed heart.
    level->AddEntity(1, 32 + 8, 32 + 8);  // crate, corner (8, 8)
    level->AddEntity(1, 32 + 0, 32 + 80); // corner (0, 80): on the first column, not drawn
    const wxImage image = Render(*level, 0, 0, 200, 200);
    EXPECT_EQ(At(image, 9, 9), wxColour(160, 100, 40));
    EXPECT_EQ(At(image, 8 + 32, 8 + 32), TileColour(0)); // the green heart is transparent
    EXPECT_EQ(At(image, 2, 82), TileColour(0));
    // Scrolled so the first crate's corner lies on the first visible column: culled.
    const wxImage scrolled = Render(*level, 1, 0, 200, 200);
    // Scrolled by one column, the crate's corner x 8 is in column 1, the first visible column, so
    // it is culled and pixel (1, 9) shows the tile.
    EXPECT_EQ(At(scrolled, 1, 9), TileColour(0));
}
} // namespace
