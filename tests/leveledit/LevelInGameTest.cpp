#include "leveledit/EditorFrame.h"
#include "leveledit/LevelCanvas.h"
#include "leveledit/LevelDocument.h"
#include "leveledit/TileImageList.h"

#include <wx/filedlg.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "EditorExpectations.h"
#include "EditorHarness.h"
#include "LoadedLevel.h"

namespace
{
constexpr int LEFT = 1;
constexpr int RIGHT = 3;

// A level made in the editor on the generated data, saved, then loaded by
// the game's level loader and opened again in the editor. The scratch folder
// reaches the generated Art and Entity folders through links and has a
// Campaign folder of its own, so nothing is written into the shared data.
class LevelInGameTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        for (const char* folder : {"Art", "Entity"})
            std::filesystem::create_directory_symlink(std::filesystem::path(ZEP_DATA_DIR) / folder, folder);
        std::filesystem::create_directory("Campaign");
        MakeFrame();
    }

    // Scrolls the map point (p_x, p_y) into view and clicks it.
    void ClickMap(int p_button, int p_x, int p_y, int p_modifiers = NONE)
    {
        const wxPoint view = Show(p_x, p_y);
        ClickAt(p_button, view.x, view.y, p_modifiers);
    }

    void DragMap(int p_button, int p_x, int p_y)
    {
        const wxPoint view = Show(p_x, p_y);
        DragAt(p_button, view.x, view.y);
    }

    // The middle of a cell, in map pixels.
    wxPoint Cell(int p_column, int p_row) const
    {
        int width = 0;
        int height = 0;
        m_frame->GetLevel()->GetTileSize(width, height);
        return wxPoint(p_column * width + width / 2, p_row * height + height / 2);
    }

    void ClickCell(int p_button, int p_column, int p_row, int p_modifiers = NONE)
    {
        const wxPoint point = Cell(p_column, p_row);
        ClickMap(p_button, point.x, point.y, p_modifiers);
    }

    void DragCell(int p_button, int p_column, int p_row)
    {
        const wxPoint point = Cell(p_column, p_row);
        DragMap(p_button, point.x, point.y);
    }

    // Right-clicks the object at (p_x, p_y) and names it in its dialog.
    void Name(const char* p_caption, int p_x, int p_y, const wxString& p_name)
    {
        const wxPoint view = Show(p_x, p_y);
        wxTEST_DIALOG(ClickAt(RIGHT, view.x, view.y), ExpectObjectName(p_caption, "", p_name));
    }

    // Everything the open level holds, as text: a difference shows where it is.
    std::string Dump() const
    {
        const LevelDocument* level = m_frame->GetLevel();
        std::ostringstream text;
        text << "tiles " << m_frame->GetTileImages()->GetBaseName() << " side " << level->GetSize().x << "x"
             << level->GetSize().y << "\n";
        for (int row = 0; row < level->GetSize().y; ++row)
        {
            for (int column = 0; column < level->GetSize().x; ++column)
                text << level->GetTile(column, row) << " ";
            text << "\n";
        }
        for (const auto& enemy : level->GetEnemies())
            text << "enemy " << enemy->m_type << " at " << enemy->m_x << "," << enemy->m_y << " \""
                 << enemy->m_name.ToStdString(wxConvISO8859_1) << "\"\n";
        for (const auto& entity : level->GetEntities())
            text << "entity " << entity->m_type << " " << entity->m_fileName.ToStdString(wxConvISO8859_1) << " at "
                 << entity->m_x << "," << entity->m_y << " \"" << entity->m_name.ToStdString(wxConvISO8859_1) << "\"\n";
        return text.str();
    }

private:
    // Scrolls so that the map point lies in view; where it lies in the view.
    wxPoint Show(int p_x, int p_y)
    {
        LevelCanvas* canvas = m_frame->GetCanvas();
        int stepX = 0;
        int stepY = 0;
        canvas->GetScrollPixelsPerUnit(&stepX, &stepY);
        canvas->Scroll(std::max(0, p_x / stepX - 1), std::max(0, p_y / stepY - 1));
        const wxPoint view = canvas->CalcScrolledPosition(wxPoint(p_x, p_y));
        const wxSize client = canvas->GetClientSize();
        EXPECT_TRUE(view.x >= 0 && view.y >= 0 && view.x < client.x && view.y < client.y)
            << p_x << "," << p_y << " is not in view";
        return view;
    }
};

std::string EnemyFile(int p_number)
{
    char path[32];
    std::snprintf(path, sizeof(path), "Entity\\air%03d.nme", p_number);
    return path;
}

TEST_F(LevelInGameTest, ALevelMadeInTheEditorIsTheLevelTheGameBuildsAndReopensUnchanged)
{
    // New 40 x 40 level on a generated series, chosen by one of its later bitmaps.
    wxTEST_DIALOG(Command(EditorFrame::ID_NEW), ExpectLevelProperties("40", "40", Path("Art/asteroid003.bmp")));
    ASSERT_TRUE(m_frame->HasLevel());
    LevelDocument* level = m_frame->GetLevel();
    const int tiles = m_frame->GetTileImages()->GetImageCount();
    ASSERT_GE(tiles, 16);

    // Tiles, with every modifier and both buttons.
    Page(0);
    Select(0, 3);
    ClickCell(LEFT, 20, 20, ALT);   // the whole map
    ClickCell(RIGHT, 10, 10);       // a blank, the anchor of ...
    ClickCell(LEFT, 12, 12, SHIFT); // ... a diagonal of blanks to the far corner
    Select(0, 7);
    ClickCell(LEFT, 1, 39);
    ClickCell(RIGHT, 4, 36, SHIFT); // sevens up to the right edge
    Select(0, tiles - 1);
    DragCell(LEFT, 20, 5);
    DragCell(LEFT, 21, 5);
    DragCell(LEFT, 22, 6);
    DragCell(RIGHT, 30, 2);
    Select(0, 9);
    ClickCell(LEFT, 5, 5, CTRL); // every blank
    Select(0, 0);
    ClickCell(LEFT, 39, 39);
    ClickCell(LEFT, 0, 0);
    EXPECT_EQ(level->GetTile(38, 38), 9);
    EXPECT_EQ(level->GetTile(37, 3), 7);
    EXPECT_EQ(level->GetTile(22, 6), tiles - 1);
    EXPECT_EQ(level->GetTile(30, 2), 9);
    EXPECT_EQ(level->GetTile(39, 39), 0);
    EXPECT_EQ(level->GetTile(5, 5), 3);

    // Enemies of three kinds, two named; one more placed and taken away.
    Page(1);
    const int enemies[] = {0, 5, 2};
    Select(1, 0);
    ClickMap(LEFT, 2200, 2300);
    Select(1, 5);
    ClickMap(LEFT, 3000, 2500);
    Select(1, 1);
    ClickMap(LEFT, 1000, 1000);
    Select(1, 2);
    ClickMap(LEFT, 4800, 4700);
    Name("Enemy Properties", 2200, 2300, "leader");
    Name("Enemy Properties", 4800, 4700, "rear guard");
    ClickMap(RIGHT, 1000, 1000, SHIFT);
    ASSERT_EQ(level->GetEnemies().size(), 3u);

    // Static objects, one named with a byte beyond ASCII.
    Page(2);
    Select(2, 0);
    ClickMap(LEFT, 2600, 2650);
    Select(2, 1);
    ClickMap(LEFT, 400, 4500);
    Name("Entity Properties", 2600, 2650, wxString::FromUTF8("relais \xc3\xa9toile"));
    ASSERT_EQ(level->GetEntities().size(), 2u);

    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Campaign/outpost.lvl")));
    ASSERT_EQ(Status(), "Level saved successfully to disk");
    const std::string made = Dump();

    // The game builds the same world.
    LoadedLevel game;
    ASSERT_TRUE(game.Load("Campaign\\outpost.lvl"));
    EXPECT_EQ(game.m_side, 40);
    EXPECT_EQ(game.m_tileSetFile, "Art\\asteroid000.bmp");
    EXPECT_EQ(game.m_tileSetCount, tiles);
    int tileWidth = 0;
    int tileHeight = 0;
    ASSERT_TRUE(level->GetTileSize(tileWidth, tileHeight));
    EXPECT_EQ(game.m_tileWidth, tileWidth);
    std::vector<int> expectedTiles;
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 40; ++column)
            expectedTiles.push_back(level->GetTile(column, row));
    EXPECT_EQ(game.m_tiles, expectedTiles);

    // The kinds differ, so the right enemy file is known by what the ship got.
    EXPECT_NE(LoadedLevel::EnemyKind(EnemyFile(enemies[0]).c_str()),
              LoadedLevel::EnemyKind(EnemyFile(enemies[1]).c_str()));
    EXPECT_NE(LoadedLevel::EnemyKind(EnemyFile(enemies[1]).c_str()),
              LoadedLevel::EnemyKind(EnemyFile(enemies[2]).c_str()));
    EXPECT_NE(LoadedLevel::EnemyKind(EnemyFile(enemies[0]).c_str()),
              LoadedLevel::EnemyKind(EnemyFile(enemies[2]).c_str()));
    std::vector<LoadedLevel::Object> expectedEnemies;
    for (const auto& enemy : level->GetEnemies())
        expectedEnemies.push_back({enemy->m_name.ToStdString(wxConvISO8859_1), enemy->m_x, enemy->m_y,
                                   LoadedLevel::EnemyKind(EnemyFile(enemy->m_type).c_str())});
    std::sort(expectedEnemies.begin(), expectedEnemies.end());
    EXPECT_EQ(game.m_enemies, expectedEnemies);
    std::vector<LoadedLevel::Object> expectedEntities;
    for (const auto& entity : level->GetEntities())
        expectedEntities.push_back({entity->m_name.ToStdString(wxConvISO8859_1), entity->m_x, entity->m_y,
                                    "Entity\\" + entity->m_fileName.ToStdString(wxConvISO8859_1)});
    std::sort(expectedEntities.begin(), expectedEntities.end());
    EXPECT_EQ(game.m_entities, expectedEntities);
    EXPECT_EQ(game.m_unplaced, 0);
    EXPECT_EQ(game.m_registeredNames, (std::vector<std::string>{"leader", "rear guard", "relais \xe9toile"}));

    // The editor opens it as it was made, and saves the same bytes.
    wxTEST_DIALOG(Command(EditorFrame::ID_OPEN), wxExpectModal<wxFileDialog>(Path("Campaign/outpost.lvl")));
    ASSERT_EQ(Status(), "Level loaded successfully");
    EXPECT_FALSE(m_frame->GetLevel()->IsModified());
    EXPECT_EQ(Dump(), made);
    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Campaign/again.lvl")));
    EXPECT_EQ(ReadFile("Campaign/again.lvl"), ReadFile("Campaign/outpost.lvl"));
    EXPECT_EQ(Logged(), std::vector<std::string>{});
}
} // namespace
