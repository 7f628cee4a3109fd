/*
 * GoogleTest cases that drive EditorFrame through menu commands sent by the harness. The modal
 * dialogs those commands open are answered, in order, by wxTEST_DIALOG expectations. The tests
 * then check the status text, the captured log lines, the files written in the scratch folder, and
 * the frame's level, palettes and canvas. The fixture builds the generated data folder before each
 * test makes its frame. Any dialog a test does not list fails the test through the harness's
 * dialog hook, so each wxTEST_DIALOG must name every dialog in the order it appears.
 */
#include "leveledit/EditorFrame.h"
#include "leveledit/EnemyImageList.h"
#include "leveledit/EntityImageList.h"
#include "leveledit/LevelCanvas.h"
#include "leveledit/LevelDocument.h"
#include "formats/LevelFile.h"
#include "leveledit/PalettePage.h"
#include "leveledit/TileImageList.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/splitter.h>

#include <climits>
#include <set>

#include "EditorExpectations.h"
#include "EditorHarness.h"
#include "support/HugePictures.h"
#include "support/PeakMemory.h"

namespace
{
// This text must match exactly wherever the editor asks before replacing, closing or exiting with
// an unsaved level.
const char* const SAVE_QUESTION =
    "The level has been modified since it was last saved.  Do you want to save it before closing?";
// This is the single log line expected for each refused size in RefusedNewLevelsLeaveNoLevel.
const char* const SIDES_LINE = "A level is square: width and height equal, one of 5, 10, 20, 40, 80 or 160 tiles.";

class EditorFrameTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The bitmaps and enemy files must exist before MakeFrame fills the palettes, so they are
        // made after the base SetUp and before any test body runs.
        MakeDataFolder();
    }

    // A 10 x 10 level file of tile 1 with one enemy and one entity.
    static void MakeLevel(const std::string& p_path, const std::string& p_tileSet = "Art\\rock000.bmp")
    {
        // The level is 10 x 10, so 100 tiles, all tile 1. The default tile set is written with a
        // backslash, the way level files name it.
        LevelFile file;
        file.m_tileSet = p_tileSet;
        file.m_side = 10;
        file.m_tiles.assign(100, 1);
        file.m_entities = {{"box", "crate.bmp", 10, 10}};
        file.m_enemies = {{"001", "boss", 20, 20}};
        // ASSERT_TRUE in a void helper returns only from the helper; the calling test carries on.
        ASSERT_TRUE(file.Write(p_path.c_str()));
    }

    void Open(const std::string& p_path)
    {
        // The file dialog is answered with an absolute path built from the working folder.
        wxTEST_DIALOG(Command(EditorFrame::ID_OPEN), wxExpectModal<wxFileDialog>(Path(p_path)));
    }

    // The status text of a save that wrote p_path.
    static wxString Saved(const std::string& p_path) { return "Level saved successfully to disk: " + Path(p_path); }
};

// The enemy palette lists the two .nme files and the entity palette lists the two entity bitmaps
// from MakeDataFolder. The tile palette stays empty and the selected tile is -1 until a level
// loads a tile set.
TEST_F(EditorFrameTest, StartsWithFullPalettesAndNothingLogged)
{
    MakeFrame();
    EXPECT_EQ(Status(), "Ready");
    EXPECT_FALSE(m_frame->HasLevel());
    EXPECT_EQ(m_frame->GetActivePage(), 0);
    EXPECT_EQ(m_frame->GetPalette(1)->GetList()->GetItemCount(), 2);
    EXPECT_EQ(m_frame->GetPalette(1)->GetList()->GetItemText(1), "air001.nme");
    EXPECT_EQ(m_frame->GetPalette(2)->GetList()->GetItemCount(), 2);
    EXPECT_EQ(m_frame->GetPalette(2)->GetList()->GetItemText(0), "beacon.bmp");
    EXPECT_EQ(m_frame->GetPalette(0)->GetList()->GetItemCount(), 0);
    EXPECT_EQ(m_frame->GetSelectedTile(), -1);
    EXPECT_TRUE(Logged().empty());
    // The menus carry their help texts.
    wxMenuBar* bar = m_frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetHelpString(EditorFrame::ID_SAVE_AS), "Save the active object to a different file");
    EXPECT_EQ(bar->GetHelpString(EditorFrame::ID_CLEAR), "Clear all tiles and enemies from the map");
}

TEST_F(EditorFrameTest, StartsWithoutItsFoldersAfterSayingSo)
{
    // With the Entity folder and the blank tile gone, the frame still opens. It shows one message
    // and logs four lines, whose exact order is checked.
    std::filesystem::remove_all("Entity");
    std::filesystem::remove("Art/blanktile.bmp");
    wxTEST_DIALOG(MakeFrame(), ExpectMessage("Unable to load blank tile bitmap, make sure it's located in the Art "
                                             "directory.",
                                             "Message"));
    const std::string entity = Path("Entity").ToStdString();
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "Unable to locate directory: " + entity, "Unable to load enemy files from path: " + entity,
                            "Unable to locate directory: " + entity,
                            Path("Art/blanktile.bmp").ToStdString() + ": No such file or directory"}));
    EXPECT_EQ(m_frame->GetPalette(1)->GetList()->GetItemCount(), 0);
}

TEST_F(EditorFrameTest, AHugeBlankTileOrIconIsRefusedFromItsHeader)
{
    MakeFile("Art/blanktile.bmp", HugePictures::Bitmap());
    MakeFile("ZepEdit.ico", HugePictures::Icon());
    // PeakMemory measures how much the resident memory rises while the frame loads.
    PeakMemory peak;
    ASSERT_TRUE(peak.Reset()) << "the peak resident memory cannot be reset";
    wxTEST_DIALOG(MakeFrame(), ExpectMessage("Unable to load blank tile bitmap, make sure it's located in the Art "
                                             "directory.",
                                             "Message"));
    // The rise must stay under 64 MiB (64 << 20 bytes). A decoded 20000 x 20000 picture at 3 bytes
    // a pixel would need about 1.2 GB, so staying under the limit shows both files were refused
    // from their headers. The icon's line is logged before the blank tile's.
    EXPECT_LT(peak.Rise(), 64u << 20);
    const std::string reason = ": its size 20000 x 20000 is outside 1 to 16384 pixels a side";
    EXPECT_EQ(Logged(), (std::vector<std::string>{Path("ZepEdit.ico").ToStdString() + reason,
                                                  Path("Art/blanktile.bmp").ToStdString() + reason}));
    EXPECT_FALSE(m_frame->GetIcon().IsOk());
}

TEST_F(EditorFrameTest, HelpCommandsShowTheirTexts)
{
    MakeFrame();
    wxTEST_DIALOG(Command(EditorFrame::ID_TILE_KEYS),
                  ExpectMessage("When placing a tile, hold down modifier keys for the following effects:\nShift: "
                                "Place the tile at regular intervals from your last click to this click all the way "
                                "off the map.\nCtrl: Instead of placing the tile on the clicked square, replace all "
                                "blank squares with the tile\nAlt: Place the selected tile on every square on the "
                                "map (overriding all existing tiles)",
                                "Tile Modifier Keys"));
    wxTEST_DIALOG(Command(EditorFrame::ID_ENEMY_KEYS),
                  ExpectMessage("When the enemy tab is on top, you can perform the following actions on already "
                                "placed enemies:\nRight-click on already placed enemies to edit their properties.\n"
                                "Shift+right-click on an already placed enemy to remove it from the map.",
                                "Enemy Modifier Keys"));
    // The about box's text is not checked; any message dialog answered with wxOK passes.
    wxTEST_DIALOG(Command(EditorFrame::ID_ABOUT), wxExpectModal<wxMessageDialog>(wxOK));
    // Without a level these do nothing.
    for (int id : {EditorFrame::ID_SAVE, EditorFrame::ID_SAVE_AS, EditorFrame::ID_CLEAR, EditorFrame::ID_PROPERTIES,
                   EditorFrame::ID_CLOSE})
        Command(id);
    EXPECT_EQ(Status(), "Ready");
    EXPECT_TRUE(Logged().empty());
}

TEST_F(EditorFrameTest, NewLevelsTakeTheirSizeAndTileSetFromTheDialog)
{
    MakeFrame();
    // A height typed as "20x" reads as 20, in the way the ReadNumber cases below show. Showing
    // checks that a new level's dialog starts at "0", "0" and an empty tile set.
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW),
                  ExpectLevelProperties("20", "20x", Path("Art/rock001.bmp")).Showing("0", "0", ""));
    ASSERT_TRUE(m_frame->HasLevel());
    EXPECT_EQ(m_frame->GetLevel()->GetSize(), wxSize(20, 20));
    EXPECT_TRUE(m_frame->GetLevel()->IsModified());
    EXPECT_TRUE(m_frame->GetLevel()->GetFileName().empty());
    // Four images load, matching the four generated rock bitmaps.
    EXPECT_EQ(m_frame->GetTileImages()->GetImageCount(), 4);
    EXPECT_EQ(m_frame->GetPalette(0)->GetList()->GetItemCount(), 4);
    EXPECT_EQ(m_frame->GetCanvas()->GetLevel(), m_frame->GetLevel());
    int stepX = 0;
    int stepY = 0;
    m_frame->GetCanvas()->GetScrollPixelsPerUnit(&stepX, &stepY);
    // The scroll step equals the 8-pixel size of the generated tile bitmaps.
    EXPECT_EQ(stepX, 8);
    EXPECT_EQ(stepY, 8);
    // A new level asks before it is replaced, even untouched.
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectMessage(SAVE_QUESTION, "Save?", wxCANCEL));
    EXPECT_EQ(m_frame->GetLevel()->GetSize(), wxSize(20, 20));
}

TEST_F(EditorFrameTest, BrowseFillsInTheTileSet)
{
    MakeFrame();
    // Browsing clicks Browse, then the file dialog answer becomes the tile set. The null tile-set
    // text leaves the browsed value in the field.
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectLevelProperties("10", "10", wxString()).Browsing(),
                  wxExpectModal<wxFileDialog>(Path("Art/rock002.bmp")));
    ASSERT_TRUE(m_frame->HasLevel());
    EXPECT_EQ(m_frame->GetTileImages()->GetPath(), Path("Art/rock002.bmp"));
}

// Browse leaves the working folder where the bitmap was chosen; a tile set
// typed as level files name it, from the data folder, is still found.
TEST_F(EditorFrameTest, ATypedTileSetIsFoundInTheDataFolderAfterBrowse)
{
    MakeFrame();
    // The data folder is saved before Browse so that paths can be checked against it after the
    // working folder moves.
    const wxString data = wxGetCwd();
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectLevelProperties("10", "10", wxString()).Browsing(),
                  wxExpectModal<wxFileDialog>(Path("Art/rock002.bmp")));
    ASSERT_TRUE(m_frame->HasLevel());
    // Where the system's file dialog leaves the working folder after Browse.
    ASSERT_TRUE(wxSetWorkingDirectory(data + "/Art"));
    ClearLog();
    // A backslash name relative to the data folder must still resolve there, not under the moved
    // working folder. The empty log shows no failed lookup.
    wxTEST_DIALOG(Command(EditorFrame::ID_PROPERTIES), ExpectLevelProperties("10", "10", "Art\\rock001.bmp"));
    EXPECT_EQ(m_frame->GetTileImages()->GetPath(), data + "/Art/rock001.bmp");
    EXPECT_TRUE(Logged().empty());
    // The level is still modified, so "Save?" comes first. No discards it and lets the properties
    // dialog run.
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectMessage(SAVE_QUESTION, "Save?", wxNO),
                  ExpectLevelProperties("20", "20", "Art/rock003.bmp"));
    ASSERT_TRUE(m_frame->HasLevel());
    EXPECT_EQ(m_frame->GetTileImages()->GetPath(), data + "/Art/rock003.bmp");
    EXPECT_TRUE(Logged().empty());
}

// This is a plain TEST because ReadNumber is static and needs no frame. Leading blanks and a sign
// are accepted, trailing text is ignored, no digits gives 0, and values past int's range clamp to
// INT_MAX or INT_MIN.
TEST(LevelPropertiesNumbers, SizesReadLikeAtoiWithoutOverflow)
{
    const std::pair<const char*, int> cases[] = {{"20", 20},
                                                 {"10x", 10},
                                                 {"abc", 0},
                                                 {"", 0},
                                                 {" 40", 40},
                                                 {"-5", -5},
                                                 {"+160", 160},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (auto [text, number] : cases)
        EXPECT_EQ(LevelPropertiesDialog::ReadNumber(text), number) << text;
}

TEST_F(EditorFrameTest, RefusedNewLevelsLeaveNoLevel)
{
    MakeFrame();
    // The box keeps its text; the log tells which sides the format holds.
    const char* const refusedSizes[][2] = {{"0", "0"},   {"320", "320"}, {"10", "20"}, {"99999999999999999999", "5"},
                                           {"50", "50"}, {"20", "30"}};
    for (auto [width, height] : refusedSizes)
    {
        // The log is cleared on each pass so each comparison sees only that attempt's line.
        ClearLog();
        wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectLevelProperties(width, height, Path("Art/rock000.bmp")),
                      ExpectMessage("Unable to create new level.", "Message"));
        EXPECT_FALSE(m_frame->HasLevel()) << width;
        EXPECT_EQ(Logged(), std::vector<std::string>{SIDES_LINE}) << width << " x " << height;
    }
    ClearLog();
    // A missing tile-set bitmap is refused with a different message and two log lines.
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectLevelProperties("10", "10", Path("Art/none000.bmp")),
                  ExpectMessage("Unable to load specified tileset.", "Message"));
    EXPECT_FALSE(m_frame->HasLevel());
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"Specified file doesn't exist.",
                                        ("Unable to load tile set: " + Path("Art/none000.bmp")).ToStdString()}));
    // Cancel ends the dialog with no message at all, even with an empty tile set.
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectLevelProperties("10", "10", "", wxID_CANCEL));
    EXPECT_FALSE(m_frame->HasLevel());
}

TEST_F(EditorFrameTest, OpenReportsInTheStatusBar)
{
    MakeLevel("Campaign/good.lvl");
    MakeLevel("Campaign/notiles.lvl", "Art\\gone000.bmp");
    // Three bytes are too short to hold the level's tiles.
    MakeFile("Campaign/damaged.lvl", std::string("\x00\x0a\x00", 3));
    MakeFrame();
    Open("Campaign/good.lvl");
    EXPECT_EQ(Status(), "Level loaded successfully");
    ASSERT_TRUE(m_frame->HasLevel());
    EXPECT_FALSE(m_frame->GetLevel()->IsModified());
    // The entity's bitmap resolves to type 1, since the entity palette holds beacon.bmp first and
    // crate.bmp second.
    EXPECT_EQ(m_frame->GetLevel()->GetEntities()[0]->m_type, 1);
    EXPECT_EQ(m_frame->GetLevel()->GetEnemies()[0]->m_name, "boss");

    // The status bar only says that the level did not load; the log says
    // which file and why, when the file itself is at fault.
    const struct
    {
        const char* file;
        const char* reason;
    } bads[] = {
        {"Campaign/damaged.lvl", "damaged.lvl: the file ends before the end of its tiles"},
        {"Campaign/notiles.lvl", nullptr},
        {"Campaign/missing.lvl", "missing.lvl: the file cannot be opened"},
    };
    for (const auto& bad : bads)
    {
        ClearLog();
        Open(bad.file);
        EXPECT_EQ(Status(), "Error loading level") << bad.file;
        EXPECT_FALSE(m_frame->HasLevel()) << bad.file;
        if (bad.reason == nullptr)
            continue;
        const std::vector<std::string> logged = Logged();
        ASSERT_EQ(logged.size(), 1u) << bad.file;
        const std::string reason = bad.reason;
        // The logged line starts with the full path, so only its ending is compared. The
        // longer-than check makes sure some path text comes before the reason.
        EXPECT_TRUE(logged[0].size() > reason.size() &&
                    logged[0].compare(logged[0].size() - reason.size(), reason.size(), reason) == 0)
            << logged[0];
    }
    ClearLog();
    Open("Campaign/notiles.lvl");
    // The backslash tile-set name from the level file is logged as a forward-slash path under the
    // working folder.
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "Specified file doesn't exist.",
                            ("Unable to load tile set: " + wxGetCwd() + "/Art/gone000.bmp").ToStdString()}));
    // A failed tile set keeps the last good one.
    EXPECT_EQ(m_frame->GetTileImages()->GetImageCount(), 4);
}

TEST_F(EditorFrameTest, SaveAndSaveAsKeepTheLevelsOwnFile)
{
    MakeLevel("Campaign/first.lvl");
    MakeFrame();
    Open("Campaign/first.lvl");
    // This edit makes the level differ from first.lvl on disk.
    m_frame->GetLevel()->SetTile(2, 0, 0);
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Campaign/copy.lvl")));
    EXPECT_EQ(Status(), Saved("Campaign/copy.lvl"));
    EXPECT_TRUE(wxFileExists("Campaign/copy.lvl"));
    // Save As writes the copy but leaves the level bound to its own file.
    EXPECT_EQ(m_frame->GetLevel()->GetFileName(), Path("Campaign/first.lvl"));
    const std::string copy = ReadFile("Campaign/copy.lvl");
    EXPECT_NE(ReadFile("Campaign/first.lvl"), copy);
    Command(EditorFrame::ID_SAVE);
    EXPECT_EQ(Status(), Saved("Campaign/first.lvl"));
    // Save then writes first.lvl so that it equals the copy.
    EXPECT_EQ(ReadFile("Campaign/first.lvl"), copy);
    // Cancel in Save As does nothing.
    Command(EditorFrame::ID_CLOSE);
    EXPECT_FALSE(m_frame->HasLevel());
}

// The system's save dialog here adds no extension: the editor adds ".lvl"
// to a name typed without one, and asks before that completed name
// replaces a file the dialog did not ask about.
TEST_F(EditorFrameTest, SavesAddTheLevelExtensionToABareName)
{
    MakeLevel("Campaign/first.lvl");
    MakeFrame();
    Open("Campaign/first.lvl");
    const std::string level = ReadFile("Campaign/first.lvl");
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Campaign/copy")));
    EXPECT_EQ(Status(), Saved("Campaign/copy.lvl"));
    EXPECT_EQ(ReadFile("Campaign/copy.lvl"), level);
    // The bare name gets ".lvl" added, and no file is left under the bare name.
    EXPECT_FALSE(wxFileExists("Campaign/copy"));
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Campaign/done.lvl")));
    EXPECT_EQ(ReadFile("Campaign/done.lvl"), level);
    // A name that already ends in ".lvl" gets no second extension.
    EXPECT_FALSE(wxFileExists("Campaign/done.lvl.lvl"));

    // copy.lvl is there now: replacing it is asked first.
    m_frame->GetLevel()->SetTile(2, 0, 0);
    // The status is reset first, so a stale success message cannot pass the next check.
    m_frame->SetStatusText("Ready");
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Campaign/copy")),
                  ExpectMessage("copy.lvl already exists.\nDo you want to replace it?", "Save As", wxNO));
    // No writes nothing: an earlier save's success does not stay on show.
    EXPECT_EQ(Status(), "Error saving level to disk");
    EXPECT_EQ(ReadFile("Campaign/copy.lvl"), level);
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Campaign/copy")),
                  ExpectMessage("copy.lvl already exists.\nDo you want to replace it?", "Save As", wxYES));
    EXPECT_EQ(Status(), Saved("Campaign/copy.lvl"));
    EXPECT_NE(ReadFile("Campaign/copy.lvl"), level);

    // The first Save of a new level asks for its name the same way.
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectLevelProperties("5", "5", Path("Art/rock000.bmp")));
    ASSERT_TRUE(m_frame->HasLevel());
    // All 25 squares are filled, because a level with blank tiles cannot be saved (see the test
    // below).
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            m_frame->GetLevel()->SetTile(1, column, row);
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE), wxExpectModal<wxFileDialog>(Path("Campaign/fresh")));
    EXPECT_EQ(Status(), Saved("Campaign/fresh.lvl"));
    EXPECT_EQ(m_frame->GetLevel()->GetFileName(), Path("Campaign/fresh.lvl"));
    EXPECT_TRUE(wxFileExists("Campaign/fresh.lvl"));
}

TEST_F(EditorFrameTest, ChosenFileNamesKeepTheirBytes)
{
    MakeLevel("Campaign/first.lvl");
    MakeFrame();
    Open("Campaign/first.lvl");
    // The name's non-ASCII part is given as UTF-8 bytes.
    const wxString name = Path("Campaign/") + wxString::FromUTF8("caf\xc3\xa9.lvl");
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(name));
    EXPECT_TRUE(Status().StartsWith("Level saved successfully to disk: ")) << Status();
    // A narrow std::filesystem path with the same bytes must find the file, which shows the chosen
    // name reached the disk unchanged.
    EXPECT_TRUE(std::filesystem::exists("Campaign/caf\xc3\xa9.lvl"));
    wxTEST_DIALOG(Command(EditorFrame::ID_OPEN), wxExpectModal<wxFileDialog>(name));
    EXPECT_EQ(Status(), "Level loaded successfully");
}

TEST_F(EditorFrameTest, FailedSavesSayErrorAndKeepTheLevelModified)
{
    MakeLevel("Campaign/first.lvl");
    MakeFrame();
    Open("Campaign/first.lvl");
    const std::string old = ReadFile("Campaign/first.lvl");
    // A 300-character enemy name makes Save fail. MarkModified sets the flag this test then checks
    // is kept.
    m_frame->GetLevel()->GetEnemies()[0]->m_name = wxString(300, 'x');
    m_frame->GetLevel()->MarkModified();
    Command(EditorFrame::ID_SAVE);
    EXPECT_EQ(Status(), "Error saving level to disk");
    EXPECT_TRUE(m_frame->GetLevel()->IsModified());
    EXPECT_EQ(ReadFile("Campaign/first.lvl"), old);

    m_frame->GetLevel()->GetEnemies()[0]->m_name = "fine";
    // A path under Locked must also fail with the error status.
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Locked/level.lvl")));
    EXPECT_EQ(Status(), "Error saving level to disk");

    // A -1 tile is blank, which Save refuses with a message before writing anything.
    m_frame->GetLevel()->SetTile(-1, 1, 1);
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE), ExpectMessage("Unable to save a level with blank tiles!", "Message"));
    EXPECT_EQ(Status(), "Error saving level to disk");
    EXPECT_EQ(ReadFile("Campaign/first.lvl"), old);

    // Closing asks; a save that fails keeps the window open.
    wxTEST_DIALOG(EXPECT_FALSE(m_frame->Close()), ExpectMessage(SAVE_QUESTION, "Save?", wxYES),
                  ExpectMessage("Unable to save a level with blank tiles!", "Message"));
    wxTEST_DIALOG(EXPECT_FALSE(m_frame->Close()), ExpectMessage(SAVE_QUESTION, "Save?", wxCANCEL));
    EXPECT_TRUE(m_frame->HasLevel());
    // No drops the unsaved level without writing it.
    wxTEST_DIALOG(Command(EditorFrame::ID_CLOSE), ExpectMessage(SAVE_QUESTION, "Save?", wxNO));
    EXPECT_FALSE(m_frame->HasLevel());
}

TEST_F(EditorFrameTest, ClearEmptiesTheLevelWithoutSaving)
{
    MakeLevel("Campaign/first.lvl");
    MakeFrame();
    Open("Campaign/first.lvl");
    m_frame->GetLevel()->SetTile(3, 0, 0);
    const char* const question = "Are you sure you want to clear this level of all tiles and enemies?";
    // No leaves the level untouched, including its edited tile.
    wxTEST_DIALOG(Command(EditorFrame::ID_CLEAR), ExpectMessage(question, "Clear Level?", wxNO));
    EXPECT_EQ(m_frame->GetLevel()->GetTile(0, 0), 3);
    wxTEST_DIALOG(Command(EditorFrame::ID_CLEAR), ExpectMessage(question, "Clear Level?", wxYES));
    LevelDocument* level = m_frame->GetLevel();
    EXPECT_EQ(Status(), "Level cleared of all objects and tiles");
    // Clear keeps the size but blanks every tile to -1, removes objects, and forgets the file
    // name. The canvas still shows the same document.
    EXPECT_EQ(level->GetSize(), wxSize(10, 10));
    EXPECT_EQ(level->GetTile(0, 0), -1);
    EXPECT_TRUE(level->GetEnemies().empty());
    EXPECT_TRUE(level->GetEntities().empty());
    EXPECT_TRUE(level->GetFileName().empty());
    EXPECT_EQ(m_frame->GetCanvas()->GetLevel(), level);
    // Entity type 0 is the first entity palette item, beacon.bmp, which shows the cleared level
    // still uses the frame's image lists.
    level->AddEntity(0, 100, 100);
    EXPECT_EQ(level->GetEntities()[0]->m_fileName, "beacon.bmp");
    EXPECT_EQ(level->GetTileImages(), m_frame->GetTileImages());
}

TEST_F(EditorFrameTest, PropertiesResizeAndKeepTheOldTilesOnFailure)
{
    MakeLevel("Campaign/first.lvl");
    for (int i = 0; i < 2; ++i)
        MakeBitmap("Art/ice00" + std::to_string(i) + ".bmp", 16, 16, 200, 220, 255);
    MakeFrame();
    Open("Campaign/first.lvl");
    // The dialog shows the tile set as an absolute forward-slash path under the working folder.
    const wxString shownTiles = wxGetCwd() + "/Art/rock000.bmp";
    // OK without typing keeps the level as it is.
    wxTEST_DIALOG(Command(EditorFrame::ID_PROPERTIES),
                  ExpectLevelProperties(wxString(), wxString(), wxString()).Showing("10", "10", shownTiles));
    EXPECT_EQ(m_frame->GetLevel()->GetSize(), wxSize(10, 10));
    EXPECT_EQ(m_frame->GetTileImages()->GetImageCount(), 4);

    TileImageList* tiles = m_frame->GetTileImages();
    ClearLog();
    // A missing tile set still lets the resize happen. The old tile list object stays in place for
    // both the frame and the level, and the log's last line names the missing file.
    wxTEST_DIALOG(Command(EditorFrame::ID_PROPERTIES), ExpectLevelProperties("20", "20", Path("Art/gone000.bmp")));
    EXPECT_EQ(m_frame->GetLevel()->GetSize(), wxSize(20, 20));
    EXPECT_EQ(m_frame->GetTileImages(), tiles);
    EXPECT_EQ(m_frame->GetLevel()->GetTileImages(), tiles);
    EXPECT_EQ(m_frame->GetPalette(0)->GetList()->GetItemCount(), 4);
    EXPECT_EQ(Logged().back(), ("Unable to load tile set: " + Path("Art/gone000.bmp")).ToStdString());

    // 25 is not an allowed side, so the level stays 20 x 20.
    wxTEST_DIALOG(Command(EditorFrame::ID_PROPERTIES), ExpectLevelProperties("25", "25", wxString()),
                  ExpectMessage("Unable to modify level properties.", "Message"));
    EXPECT_EQ(m_frame->GetLevel()->GetSize(), wxSize(20, 20));

    wxTEST_DIALOG(Command(EditorFrame::ID_PROPERTIES), ExpectLevelProperties("40", "40", Path("Art/ice001.bmp")));
    EXPECT_EQ(m_frame->GetTileImages()->GetBaseName(), "ice");
    EXPECT_EQ(m_frame->GetLevel()->GetTileImages(), m_frame->GetTileImages());
    // 40 tiles of 16 pixels give 640 pixels a side.
    EXPECT_EQ(m_frame->GetCanvas()->GetVirtualSize(), wxSize(640, 640));
    // Tiles inside the first 10 x 10 keep their value 1, and the squares added by resizing are
    // blank (-1).
    EXPECT_EQ(m_frame->GetLevel()->GetTile(9, 9), 1);
    EXPECT_EQ(m_frame->GetLevel()->GetTile(39, 39), -1);
}

TEST_F(EditorFrameTest, ResizingKeepsThePalettesWidth)
{
    MakeFrame(700, 500);
    wxSplitterWindow* splitter = dynamic_cast<wxSplitterWindow*>(m_frame->GetCanvas()->GetParent());
    ASSERT_NE(splitter, nullptr);
    // The canvas's parent must be the splitter with id 0.
    EXPECT_EQ(splitter->GetId(), 0);
    for (int width : {1000, 640, 900})
    {
        m_frame->SetClientSize(width, 500);
        m_frame->SendSizeEvent();
        // For each width the sash sits at client width minus palette width, so the palette keeps
        // its width and the canvas takes the change.
        EXPECT_EQ(splitter->GetSashPosition(), m_frame->GetClientSize().x - m_frame->GetPaletteWidth()) << width;
    }
    EXPECT_GE(m_frame->GetPaletteWidth(), EditorFrame::PALETTE_WIDTH);
}

TEST_F(EditorFrameTest, ThePalettesShowEveryTabAndTheirColumnsFit)
{
    // Tiles as wide as the generated ones, more than one column's height of them.
    MakeDataFolder();
    for (int i = 0; i < 9; ++i)
        MakeBitmap(wxString::Format("Art/space%03d.bmp", i).ToStdString(), 128, 128, 10, 20,
                   static_cast<unsigned char>(i));
    // The frame is built directly at its default size rather than through MakeFrame. It is still
    // stored in m_frame so TearDown destroys it.
    m_frame = new EditorFrame("ZepEdit under test"); // at its default size
    m_frame->Show();
    ASSERT_NE(m_frame->LoadTileSet(Path("Art/space000.bmp")), nullptr);
    // wxYield lets the frame lay out before its geometry is measured.
    wxYield();

    // Every tab answers a hit inside the notebook: none hides behind a scroll arrow.
    wxNotebook* notebook = m_frame->GetNotebook();
    std::set<int> hit;
    // The top 48 pixels are sampled every 2 pixels. Each of the three tabs must answer at least
    // one hit, so none is hidden behind a scroll arrow.
    for (int y = 0; y < 48; y += 2)
        for (int x = 0; x < notebook->GetSize().x; x += 2)
            hit.insert(notebook->HitTest(wxPoint(x, y)));
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(hit.count(page), 1u) << notebook->GetPageText(page) << " not visible";

    for (size_t page = 0; page < notebook->GetPageCount(); ++page)
    {
        SCOPED_TRACE(notebook->GetPageText(page).ToStdString());
        wxListCtrl* list = static_cast<PalettePage*>(notebook->GetPage(page))->GetList();
        const int width = list->GetClientSize().x;
        for (int item = 0; item < list->GetItemCount(); ++item)
        {
            wxRect rect;
            ASSERT_TRUE(list->GetItemRect(item, rect));
            EXPECT_GE(rect.GetLeft(), 0) << item;
            // Each item's rectangle must lie inside the list's client width, so no column
            // overflows sideways.
            EXPECT_LE(rect.GetRight(), width) << item;
        }
    }
    // All nine generated space bitmaps are listed.
    EXPECT_EQ(static_cast<PalettePage*>(notebook->GetPage(0))->GetList()->GetItemCount(), 9);
}

TEST_F(EditorFrameTest, ExitWithAnUnsavedLevelAsksFirst)
{
    MakeFrame();
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectLevelProperties("5", "5", Path("Art/rock000.bmp")));
    // Cancel keeps the frame shown and the level open.
    wxTEST_DIALOG(Command(EditorFrame::ID_EXIT), ExpectMessage(SAVE_QUESTION, "Save?", wxCANCEL));
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_TRUE(m_frame->HasLevel());
    wxTEST_DIALOG(Command(EditorFrame::ID_EXIT), ExpectMessage(SAVE_QUESTION, "Save?", wxNO));
    EXPECT_FALSE(m_frame->HasLevel());
    // Exit with No destroys the frame itself, so the pointer is cleared to keep TearDown from
    // destroying it again.
    m_frame = nullptr; // the frame destroyed itself
}
} // namespace
