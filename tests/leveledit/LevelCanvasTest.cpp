#include "leveledit/EditorFrame.h"

#include <algorithm>

#include "leveledit/LevelCanvas.h"
#include "leveledit/LevelDocument.h"
#include "formats/LevelFile.h"
#include "leveledit/PalettePage.h"

#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/notebook.h>
#include <wx/statbox.h>

#include "EditorExpectations.h"
#include "EditorHarness.h"

namespace
{
// Tiles are 8 x 8 pixels: cell (c, r) is under the pointer at (8c + 4, 8r + 4).
constexpr int TILE = 8;

class LevelCanvasTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        MakeDataFolder();
    }

    // Opens a level of the given side, every cell holding tile 0.
    LevelDocument* OpenLevel(int p_side = 20)
    {
        LevelFile file;
        file.m_tileSet = "Art\\rock000.bmp";
        file.m_side = p_side;
        file.m_tiles.assign(static_cast<size_t>(p_side * p_side), 0);
        EXPECT_TRUE(file.Write("Campaign/canvas.lvl"));
        MakeFrame();
        LevelDocument* level = m_frame->OpenLevel(wxString(PathOf("Campaign/canvas.lvl")));
        EXPECT_NE(level, nullptr);
        ClearLog();
        return level;
    }

    // A click on a cell (in view coordinates) with the left (1) or right (3) button.
    void Click(int p_button, int p_column, int p_row, int p_modifiers = NONE)
    {
        ClickAt(p_button, p_column * TILE + 4, p_row * TILE + 4, p_modifiers);
    }

    // A motion with one button held (1 left, 2 middle, 3 right) over a cell.
    void Drag(int p_button, int p_column, int p_row) { DragAt(p_button, p_column * TILE + 4, p_row * TILE + 4); }

    // The cells of the level that hold p_value.
    std::vector<std::pair<int, int>> CellsHolding(int p_value)
    {
        std::vector<std::pair<int, int>> cells;
        LevelDocument* level = m_frame->GetLevel();
        for (int row = 0; row < level->GetSize().y; ++row)
        {
            for (int column = 0; column < level->GetSize().x; ++column)
            {
                if (level->GetTile(column, row) == p_value)
                    cells.push_back({column, row});
            }
        }
        return cells;
    }
};

using Cells = std::vector<std::pair<int, int>>;

TEST_F(LevelCanvasTest, ShiftRepeatsTheLastValueFromTheAnchorToTheEdge)
{
    OpenLevel();
    Select(0, 3);
    Click(1, 2, 2);
    EXPECT_EQ(CellsHolding(3), (Cells{{2, 2}}));
    EXPECT_EQ(m_frame->GetCanvas()->GetAnchor(), wxPoint(2, 2));

    Select(0, 1); // Shift repeats the value clicked, not the selection
    Click(1, 4, 2, SHIFT);
    EXPECT_EQ(CellsHolding(3), (Cells{{2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}, {16, 2}, {18, 2}}));
    Click(3, 4, 4, SHIFT); // either button; the anchor stays at (2, 2)
    for (int k = 4; k < 20; k += 2)
        EXPECT_EQ(m_frame->GetLevel()->GetTile(k, k), 3) << k;
    EXPECT_EQ(m_frame->GetLevel()->GetTile(3, 3), 0);

    // On the anchor itself only that cell.
    m_frame->GetLevel()->SetTile(0, 2, 2);
    Click(1, 2, 2, SHIFT);
    EXPECT_EQ(m_frame->GetLevel()->GetTile(2, 2), 3);
    EXPECT_EQ(m_frame->GetCanvas()->GetAnchor(), wxPoint(2, 2));
}

TEST_F(LevelCanvasTest, BlanksRepeatAfterARightClickAndBeforeAnyClick)
{
    OpenLevel();
    Select(0, 2);
    Click(1, 0, 5, SHIFT); // nothing clicked yet: blanks, from the anchor (0, 0)
    EXPECT_EQ(CellsHolding(-1), (Cells{{0, 5}, {0, 10}, {0, 15}}));
    Click(3, 1, 1);
    EXPECT_EQ(m_frame->GetLevel()->GetTile(1, 1), -1);
    Click(1, 2, 1, SHIFT);
    EXPECT_EQ(m_frame->GetLevel()->GetTile(19, 1), -1);
    EXPECT_EQ(m_frame->GetLevel()->GetTile(2, 2), 0);
}

TEST_F(LevelCanvasTest, AltFillsTheMapAndCtrlFillsTheBlanks)
{
    OpenLevel();
    m_frame->GetLevel()->SetTile(-1, 5, 5);
    m_frame->GetLevel()->SetTile(-1, 6, 5);
    Select(0, 2);
    Click(3, 0, 0, CTRL); // either button
    EXPECT_EQ(CellsHolding(2), (Cells{{5, 5}, {6, 5}}));
    EXPECT_EQ(m_frame->GetLevel()->GetTile(0, 0), 0);
    Select(0, -1);
    Click(1, 3, 3, ALT);
    EXPECT_EQ(CellsHolding(-1).size(), 400u);
    Select(0, 1);
    Click(1, 3, 3, ALT | CTRL); // Alt comes before Ctrl
    EXPECT_EQ(CellsHolding(1).size(), 400u);
}

TEST_F(LevelCanvasTest, AClickOutsideTheMapMovesOnlyTheAnchor)
{
    OpenLevel(5);
    Select(0, 1);
    Click(1, 30, 2);
    EXPECT_EQ(CellsHolding(0).size(), 25u);
    EXPECT_EQ(m_frame->GetCanvas()->GetAnchor(), wxPoint(30, 2));
    Click(1, 28, 2, SHIFT); // steps back into the map from outside: it starts outside, so nothing
    EXPECT_EQ(CellsHolding(0).size(), 25u);
}

TEST_F(LevelCanvasTest, DragsPaintWithTheirButton)
{
    OpenLevel();
    Select(0, 3);
    Drag(1, 1, 1);
    Drag(1, 2, 1);
    Drag(1, 2, 1);
    EXPECT_EQ(CellsHolding(3), (Cells{{1, 1}, {2, 1}}));
    Drag(3, 2, 1);
    Drag(3, 3, 1);
    EXPECT_EQ(CellsHolding(-1), (Cells{{2, 1}, {3, 1}}));
    Drag(2, 5, 5);
    EXPECT_EQ(m_frame->GetLevel()->GetTile(5, 5), 0);
    // The last cell of a drag anchors the next Shift-click, with the drag's value.
    EXPECT_EQ(m_frame->GetCanvas()->GetAnchor(), wxPoint(3, 1));
    Click(1, 5, 1, SHIFT);
    EXPECT_EQ(m_frame->GetLevel()->GetTile(7, 1), -1);
    // Outside the canvas (GTK still reports the motion) nothing is painted.
    const wxSize client = m_frame->GetCanvas()->GetClientSize();
    wxMouseEvent outside = Mouse(wxEVT_MOTION, client.x + 4, 4, NONE);
    outside.SetLeftDown(true);
    Send(outside);
    EXPECT_EQ(m_frame->GetCanvas()->GetAnchor(), wxPoint(3, 1));
    // Only on the Tiles page.
    Page(1);
    Drag(1, 9, 9);
    EXPECT_EQ(m_frame->GetLevel()->GetTile(9, 9), 0);
}

TEST_F(LevelCanvasTest, ClicksLandUnderThePointerAfterScrolling)
{
    OpenLevel(160);
    LevelCanvas* canvas = m_frame->GetCanvas();
    canvas->Scroll(3, 2);
    int column = 0;
    int row = 0;
    canvas->GetViewStart(&column, &row);
    ASSERT_EQ(column, 3);
    ASSERT_EQ(row, 2);
    Select(0, 2);
    Click(1, 1, 1);
    EXPECT_EQ(CellsHolding(2), (Cells{{4, 3}}));
    Page(1);
    Select(1, 1);
    ClickAt(1, 10, 20);
    ASSERT_EQ(m_frame->GetLevel()->GetEnemies().size(), 1u);
    EXPECT_EQ(m_frame->GetLevel()->GetEnemies()[0]->m_x, 3 * TILE + 10 - 32);
    EXPECT_EQ(m_frame->GetLevel()->GetEnemies()[0]->m_y, 2 * TILE + 20 - 32);
}

TEST_F(LevelCanvasTest, EnemiesArePlacedNamedAndRemoved)
{
    LevelDocument* level = OpenLevel();
    Page(1);
    ClickAt(1, 100, 100); // nothing selected
    EXPECT_TRUE(level->GetEnemies().empty());
    Select(1, 1);
    ClickAt(1, 100, 100);
    ClickAt(1, 120, 120);
    ASSERT_EQ(level->GetEnemies().size(), 2u);
    EXPECT_EQ(level->GetEnemies()[0]->m_type, 1);
    EXPECT_EQ(level->GetEnemies()[0]->m_x, 68);
    PlacedObject* older = level->GetEnemies()[0].get();

    ClickAt(3, 10, 10); // empty map: nothing opens
    ASSERT_TRUE(level->SaveTo("Campaign/x.lvl"));
    wxTEST_DIALOG(ClickAt(3, 110, 110), ExpectObjectName("Enemy Properties", "", "ace"));
    EXPECT_EQ(older->m_name, "ace");
    EXPECT_TRUE(level->IsModified());
    ASSERT_TRUE(level->SaveTo("Campaign/x.lvl"));
    wxTEST_DIALOG(ClickAt(3, 110, 110), ExpectObjectName("Enemy Properties", "ace", "ace"));
    EXPECT_TRUE(level->IsModified()); // OK marks the level even with the name unchanged
    wxTEST_DIALOG(ClickAt(3, 110, 110), ExpectObjectName("Enemy Properties", "ace", "other", wxID_CANCEL));
    EXPECT_EQ(older->m_name, "ace");

    ClickAt(3, 110, 110, SHIFT);
    ASSERT_EQ(level->GetEnemies().size(), 1u);
    EXPECT_EQ(level->GetEnemies()[0]->m_x, 88);
    // Right clicks on the Tiles page do not reach objects.
    Page(0);
    Select(0, 0);
    ClickAt(3, 110, 110, SHIFT);
    EXPECT_EQ(level->GetEnemies().size(), 1u);
}

TEST_F(LevelCanvasTest, EnemyDialogShowsTheEnemyFileAsLaidOut)
{
    LevelDocument* level = OpenLevel();
    level->AddEnemy(12, 50, 50);
    Page(1);
    struct ExpectLayout : public wxExpectModalBase<ObjectPropertiesDialog, ExpectLayout>
    {
        int OnInvoked(ObjectPropertiesDialog* p_dialog) const override
        {
            // Enter in the field presses the default button.
            EXPECT_EQ(p_dialog->GetDefaultItem(), p_dialog->FindWindow(wxID_OK));
            // "Filename: air012.nme": the two labels read as one line with a space.
            wxWindow* label = p_dialog->FindWindowByLabel("Filename:");
            wxWindow* file = p_dialog->FindWindowByLabel("air012.nme");
            EXPECT_TRUE(label != nullptr && file != nullptr);
            if (label != nullptr && file != nullptr)
            {
                EXPECT_GE(file->GetPosition().x, label->GetRect().GetRight() + 3);
                EXPECT_EQ(file->GetPosition().y, label->GetPosition().y);
            }
            // The field lies inside its box, clear of the frame and its caption.
            wxWindow* field = p_dialog->GetNameField();
            auto* box = wxDynamicCast(field->GetParent(), wxStaticBox);
            EXPECT_NE(box, nullptr);
            if (box != nullptr)
            {
                EXPECT_EQ(box->GetLabel(), "Name");
                int top = 0;
                int other = 0;
                box->GetBordersForSizer(&top, &other);
                // The box's children are placed in its content area (below
                // the caption); a frame line runs around it.
                constexpr int FRAME = 2;
                const wxSize content(box->GetSize().x - 2 * other, box->GetSize().y - top - other);
                const wxRect inside(FRAME, 0, content.x - 2 * FRAME, content.y - FRAME);
                const wxRect rect = field->GetRect();
                EXPECT_TRUE(inside.Contains(rect))
                    << "field at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height << "; inside "
                    << inside.x << "," << inside.y << " " << inside.width << "x" << inside.height << " client "
                    << box->GetClientSize().x << "x" << box->GetClientSize().y;
            }
            return wxID_CANCEL;
        }
    };
    wxTEST_DIALOG(ClickAt(3, 50, 50), ExpectLayout());
}

TEST_F(LevelCanvasTest, TheNameFieldTakesOnlyWhatALevelFileHolds)
{
    LevelDocument* level = OpenLevel();
    level->AddEnemy(3, 50, 50);
    Page(1);
    PlacedObject* enemy = level->GetEnemies()[0].get();
    const wxString latin1 = wxString::FromUTF8("Zo\xC3\xAB \xC2\xBFqu\xC3\xA9?");
    wxTEST_DIALOG(ClickAt(3, 50, 50), ExpectObjectName("Enemy Properties", "", latin1));
    EXPECT_EQ(enemy->m_name, latin1);

    // Outside Latin-1: refused in the dialog, nothing changes.
    ASSERT_TRUE(level->SaveTo("Campaign/x.lvl"));
    wxTEST_DIALOG(ClickAt(3, 50, 50), ExpectObjectName("Enemy Properties", latin1, wxString::FromUTF8("\xCE\xA9mega")),
                  ExpectMessage(ObjectPropertiesDialog::LATIN1_ONLY_TEXT, "Message"));
    EXPECT_EQ(enemy->m_name, latin1);
    EXPECT_FALSE(level->IsModified());

    // The field takes no more than the level file holds; that many save.
    struct ExpectFull : public wxExpectModalBase<ObjectPropertiesDialog, ExpectFull>
    {
        int OnInvoked(ObjectPropertiesDialog* p_dialog) const override
        {
            wxTextCtrl* field = p_dialog->GetNameField();
            field->SetValue(wxString(LevelFile::MAX_STRING, wxUniChar(0xE9)));
            EXPECT_EQ(field->GetValue().length(), LevelFile::MAX_STRING);
            field->AppendText("x");
            EXPECT_EQ(field->GetValue().length(), LevelFile::MAX_STRING);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(p_dialog->FindWindow(wxID_OK));
            p_dialog->GetEventHandler()->ProcessEvent(click);
            return wxID_OK;
        }
    };
    wxTEST_DIALOG(ClickAt(3, 50, 50), ExpectFull());
    EXPECT_EQ(enemy->m_name, wxString(LevelFile::MAX_STRING, wxUniChar(0xE9)));
    EXPECT_TRUE(level->SaveTo("Campaign/x.lvl"));
}

TEST_F(LevelCanvasTest, EntitiesArePlacedNamedAndRemoved)
{
    LevelDocument* level = OpenLevel();
    Page(2);
    Select(2, 1);
    ClickAt(1, 64, 64);
    ASSERT_EQ(level->GetEntities().size(), 1u);
    EXPECT_EQ(level->GetEntities()[0]->m_fileName, "crate.bmp");
    EXPECT_EQ(level->GetEntities()[0]->m_type, 1);
    wxTEST_DIALOG(ClickAt(3, 40, 40), ExpectObjectName("Entity Properties", "", "supply crate"));
    EXPECT_EQ(level->GetEntities()[0]->m_name, "supply crate");
    EXPECT_EQ(m_frame->GetActivePage(), 2);
    EXPECT_EQ(m_frame->GetSelectedEntity(), 1);
    ClickAt(3, 40, 40, SHIFT);
    EXPECT_TRUE(level->GetEntities().empty());
}
} // namespace
