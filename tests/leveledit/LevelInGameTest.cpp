#include "leveledit/EditorFrame.h"
#include "leveledit/LevelCanvas.h"
#include "leveledit/LevelDocument.h"
#include "leveledit/TileImageList.h"

#include <wx/filedlg.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

    // The middle of a cell, in map pixels.
    wxPoint Cell(int p_column, int p_row) const
    {
        int width = 0;
        int height = 0;
        m_frame->GetLevel()->GetTileSize(width, height);
        return wxPoint(p_column * width + width / 2, p_row * height + height / 2);
    }

    // Scrolls a map point into view and clicks it, or moves over it with a button held.
    void ClickMap(int p_button, const wxPoint& p_point, int p_modifiers = NONE)
    {
        const wxPoint view = Show(p_point);
        ClickAt(p_button, view.x, view.y, p_modifiers);
    }

    void DragMap(int p_button, const wxPoint& p_point)
    {
        const wxPoint view = Show(p_point);
        DragAt(p_button, view.x, view.y);
    }

    // Right-clicks the object at (p_x, p_y) and names it in its dialog.
    void Name(const char* p_caption, const wxPoint& p_point, const wxString& p_name)
    {
        const wxPoint view = Show(p_point);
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
    wxPoint Show(const wxPoint& p_point)
    {
        LevelCanvas* canvas = m_frame->GetCanvas();
        int stepX = 0;
        int stepY = 0;
        canvas->GetScrollPixelsPerUnit(&stepX, &stepY);
        canvas->Scroll(std::max(0, p_point.x / stepX - 1), std::max(0, p_point.y / stepY - 1));
        const wxPoint view = canvas->CalcScrolledPosition(p_point);
        const wxSize client = canvas->GetClientSize();
        EXPECT_TRUE(view.x >= 0 && view.y >= 0 && view.x < client.x && view.y < client.y)
            << p_point.x << "," << p_point.y << " is not in view";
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
    ClickMap(LEFT, Cell(20, 20), ALT);   // the whole map
    ClickMap(RIGHT, Cell(10, 10));       // a blank, the anchor of ...
    ClickMap(LEFT, Cell(12, 12), SHIFT); // ... a diagonal of blanks to the far corner
    Select(0, 7);
    ClickMap(LEFT, Cell(1, 39));
    ClickMap(RIGHT, Cell(4, 36), SHIFT); // sevens up to the right edge
    Select(0, tiles - 1);
    DragMap(LEFT, Cell(20, 5));
    DragMap(LEFT, Cell(21, 5));
    DragMap(LEFT, Cell(22, 6));
    DragMap(RIGHT, Cell(30, 2));
    Select(0, 9);
    ClickMap(LEFT, Cell(5, 5), CTRL); // every blank
    Select(0, 0);
    ClickMap(LEFT, Cell(39, 39));
    ClickMap(LEFT, Cell(0, 0));
    EXPECT_EQ(level->GetTile(38, 38), 9);
    EXPECT_EQ(level->GetTile(37, 3), 7);
    EXPECT_EQ(level->GetTile(22, 6), tiles - 1);
    EXPECT_EQ(level->GetTile(30, 2), 9);
    EXPECT_EQ(level->GetTile(39, 39), 0);
    EXPECT_EQ(level->GetTile(5, 5), 3);

    // Enemies of three kinds, two named; one more placed and taken away.
    Page(1);
    const int kinds[] = {0, 5, 2};
    Select(1, kinds[0]);
    ClickMap(LEFT, {2200, 2300});
    Select(1, kinds[1]);
    ClickMap(LEFT, {3000, 2500});
    Select(1, 1);
    ClickMap(LEFT, {1000, 1000});
    Select(1, kinds[2]);
    ClickMap(LEFT, {4800, 4700});
    Name("Enemy Properties", {2200, 2300}, "leader");
    Name("Enemy Properties", {4800, 4700}, "rear guard");
    ClickMap(RIGHT, {1000, 1000}, SHIFT);
    ASSERT_EQ(level->GetEnemies().size(), 3u);

    // Static objects, one named with a byte beyond ASCII.
    Page(2);
    Select(2, 0);
    ClickMap(LEFT, {2600, 2650});
    Select(2, 1);
    ClickMap(LEFT, {400, 4500});
    Name("Entity Properties", {2600, 2650}, wxString::FromUTF8("relais \xc3\xa9toile"));
    ASSERT_EQ(level->GetEntities().size(), 2u);

    wxTEST_DIALOG(Command(EditorFrame::ID_SAVE_AS), wxExpectModal<wxFileDialog>(Path("Campaign/outpost.lvl")));
    ASSERT_EQ(Status(), "Level saved successfully to disk: " + Path("Campaign/outpost.lvl"));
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

    // The kinds placed differ, so what a ship got tells which enemy file made it.
    std::set<std::string> shipsOfKinds;
    for (int kind : kinds)
        shipsOfKinds.insert(LoadedLevel::EnemyKind(EnemyFile(kind).c_str()));
    EXPECT_EQ(shipsOfKinds.size(), 3u);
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
