/*
 * Shows the open level in a scrolled view and turns mouse input into edits. HandleClick sends
 * clicks, by the frame's active page, to PaintTiles or EditObjects; drags on the tile page paint
 * through OnMotion. Plain clicks, drags and Shift-clicks share the last painted cell and value
 * (m_lastCol, m_lastRow, m_currentTile). Edits are followed by a refresh that repaints through
 * LevelDocument::Draw.
 */
#include "leveledit/LevelCanvas.h"

#include "leveledit/EditorFrame.h"
#include "leveledit/EnemyPropertiesDialog.h"
#include "leveledit/EntityPropertiesDialog.h"
#include "leveledit/LevelDocument.h"

#include <wx/dcclient.h>

namespace
{
constexpr int LEFT_BUTTON = 1;
constexpr int RIGHT_BUTTON = 3;

// Integer division rounding toward minus infinity, so points left of or above
// the map land in negative cells rather than in cell 0.
int FloorDiv(int p_value, int p_divisor)
{
    const int quotient = p_value / p_divisor;
    // Corrects C++'s truncating division down by one when there is a remainder and the signs
    // differ: -1 / 64 gives -1 rather than 0, while 65 / 64 gives 1.
    return (p_value % p_divisor != 0 && (p_value < 0) != (p_divisor < 0)) ? quotient - 1 : quotient;
}
} // namespace

wxBEGIN_EVENT_TABLE(LevelCanvas, wxScrolledWindow) EVT_PAINT(LevelCanvas::OnPaint)
    EVT_LEFT_DOWN(LevelCanvas::OnLeftDown) EVT_RIGHT_DOWN(LevelCanvas::OnRightDown) EVT_MOTION(LevelCanvas::OnMotion)
        wxEND_EVENT_TABLE()

            LevelCanvas::LevelCanvas(wxWindow* p_parent, EditorFrame* p_frame)
    : wxScrolledWindow(p_parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel"),
      m_frame(p_frame), m_level(nullptr), m_lastCol(0), m_lastRow(0), m_currentTile(-1)
{
}

bool LevelCanvas::SetLevel(LevelDocument* p_level)
{
    m_level = p_level;
    if (m_level == nullptr)
        return true;
    int tileWidth = 0;
    int tileHeight = 0;
    if (m_level->GetTileSize(tileWidth, tileHeight))
    {
        const wxSize size = m_level->GetSize();
        // One scroll unit is one tile, so GetViewStart in OnPaint yields the first visible column
        // and row directly. A 40 x 40 map of 32-pixel tiles scrolls over 1280 x 1280 pixels.
        SetScrollRate(tileWidth, tileHeight);
        SetVirtualSize(size.x * tileWidth, size.y * tileHeight);
    }
    Refresh();
    return true;
}

LevelDocument* LevelCanvas::GetLevel() const
{
    return m_level;
}

wxPoint LevelCanvas::GetAnchor() const
{
    return wxPoint(m_lastCol, m_lastRow);
}

wxPoint LevelCanvas::CellFromEvent(const wxMouseEvent& p_event) const
{
    int tileWidth = 0;
    int tileHeight = 0;
    if (m_level == nullptr || !m_level->GetTileSize(tileWidth, tileHeight))
        return wxPoint(-1, -1);
    // Window coordinates are shifted by the scroll position into map pixels before being divided
    // into cells.
    const wxPoint map = CalcUnscrolledPosition(p_event.GetPosition());
    return wxPoint(FloorDiv(map.x, tileWidth), FloorDiv(map.y, tileHeight));
}

void LevelCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_level == nullptr)
        return;
    int firstColumn = 0;
    int firstRow = 0;
    GetViewStart(&firstColumn, &firstRow);
    const wxSize client = GetClientSize();
    m_level->Draw(dc, firstColumn, firstRow, client.x, client.y);
}

void LevelCanvas::OnLeftDown(wxMouseEvent& p_event)
{
    HandleClick(p_event, LEFT_BUTTON);
    p_event.Skip();
}

void LevelCanvas::OnRightDown(wxMouseEvent& p_event)
{
    HandleClick(p_event, RIGHT_BUTTON);
    p_event.Skip();
}

void LevelCanvas::HandleClick(const wxMouseEvent& p_event, int p_button)
{
    int tileWidth = 0;
    int tileHeight = 0;
    if (m_level == nullptr || !m_level->GetTileSize(tileWidth, tileHeight))
        return;
    // Page 0 is the tile palette, 1 the enemies and 2 the entities. Any other page leaves the
    // level untouched and skips the refresh.
    switch (m_frame->GetActivePage())
    {
    case 0:
        PaintTiles(p_event, p_button);
        break;
    case 1:
    case 2:
        EditObjects(p_event, p_button, m_frame->GetActivePage() == 1);
        break;
    default:
        return;
    }
    Refresh();
}

void LevelCanvas::PaintTiles(const wxMouseEvent& p_event, int p_button)
{
    const wxPoint cell = CellFromEvent(p_event);
    const wxSize size = m_level->GetSize();
    const int selected = m_frame->GetSelectedTile();
    if (p_event.ShiftDown())
    {
        // The step from the anchor to the clicked cell repeats until it leaves the map: anchor
        // (2,2) and a click on (4,3) paint (4,3), (6,4), (8,5) and so on. The anchor and value
        // stay as they were.
        const int stepColumn = cell.x - m_lastCol;
        const int stepRow = cell.y - m_lastRow;
        int column = cell.x;
        int row = cell.y;
        while (column >= 0 && column < size.x && row >= 0 && row < size.y)
        {
            m_level->SetTile(m_currentTile, column, row);
            // Clicking the anchor itself gives a zero step, which would otherwise loop forever on
            // one cell.
            if (stepColumn == 0 && stepRow == 0)
                break;
            column += stepColumn;
            row += stepRow;
        }
    }
    else if (p_event.AltDown())
    {
        // Alt and Ctrl fills use the palette's selection, whichever button was pressed.
        for (int row = 0; row < size.y; ++row)
            for (int column = 0; column < size.x; ++column)
                m_level->SetTile(selected, column, row);
    }
    else if (p_event.ControlDown())
    {
        for (int row = 0; row < size.y; ++row)
            for (int column = 0; column < size.x; ++column)
                m_level->FillBlank(selected, column, row);
    }
    else
    {
        // A right click paints a blank (-1). Either way the cell becomes the anchor for later
        // Shift-clicks and drags.
        m_currentTile = p_button == LEFT_BUTTON ? selected : -1;
        m_lastCol = cell.x;
        m_lastRow = cell.y;
        m_level->SetTile(m_currentTile, cell.x, cell.y);
    }
}

void LevelCanvas::EditObjects(const wxMouseEvent& p_event, int p_button, bool p_enemies)
{
    const wxPoint map = CalcUnscrolledPosition(p_event.GetPosition());
    if (p_button == LEFT_BUTTON)
    {
        const int selected = p_enemies ? m_frame->GetSelectedEnemy() : m_frame->GetSelectedEntity();
        if (selected < 0)
            return;
        if (p_enemies)
            m_level->AddEnemy(selected, map.x, map.y);
        else
            m_level->AddEntity(selected, map.x, map.y);
        return;
    }
    // Shift with the left button still places an object, because the left branch returns before
    // Shift is checked. Only right clicks find, remove or edit objects, all in map pixels.
    PlacedObject* object = p_enemies ? m_level->FindEnemyAt(map.x, map.y) : m_level->FindEntityAt(map.x, map.y);
    if (object == nullptr)
        return;
    if (p_event.ShiftDown())
    {
        if (p_enemies)
            m_level->RemoveEnemy(object);
        else
            m_level->RemoveEntity(object);
    }
    else if (p_enemies)
    {
        EnemyPropertiesDialog dialog(this, object, m_level);
        dialog.ShowModal();
    }
    else
    {
        EntityPropertiesDialog dialog(this, object, m_level);
        dialog.ShowModal();
    }
}

void LevelCanvas::OnMotion(wxMouseEvent& p_event)
{
    // Skip comes first so the motion still reaches other handlers, whichever early return is
    // taken.
    p_event.Skip();
    if (!p_event.Dragging() || m_level == nullptr || m_frame->GetActivePage() != 0)
        return;
    // GTK keeps reporting motion outside the window while a button is held;
    // a drag paints only over the canvas itself.
    const wxSize client = GetClientSize();
    const wxPoint position = p_event.GetPosition();
    if (position.x < 0 || position.y < 0 || position.x >= client.x || position.y >= client.y)
        return;
    int value;
    if (p_event.LeftIsDown())
        value = m_frame->GetSelectedTile();
    else if (p_event.RightIsDown())
        value = -1;
    else
        return;
    const wxPoint cell = CellFromEvent(p_event);
    // Motion inside one cell with an unchanged value repeats nothing, so a drag writes and
    // refreshes once per cell.
    if (cell.x == m_lastCol && cell.y == m_lastRow && value == m_currentTile)
        return;
    // A drag moves the anchor and value, so a following Shift-click continues from the last
    // dragged cell.
    m_lastCol = cell.x;
    m_lastRow = cell.y;
    m_currentTile = value;
    m_level->SetTile(value, cell.x, cell.y);
    Refresh();
}
