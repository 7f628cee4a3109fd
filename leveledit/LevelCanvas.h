#pragma once
#include <wx/scrolwin.h>

class EditorFrame;
class LevelDocument;

// The scrolling map on the left of the main frame. It draws the open level
// and turns clicks and drags into edits according to the palette in front:
// on Tiles it paints cells (Shift repeats the last value along the line from
// the anchor, Alt fills the map, Ctrl fills the blanks); on Enemies and
// Entities a left click places the selected object, a right click opens the
// object under the pointer and Shift+right-click removes it.
class LevelCanvas : public wxScrolledWindow
{
public:
    LevelCanvas(wxWindow* p_parent, EditorFrame* p_frame);

    // Shows p_level (or none); with a level the scroll area becomes its size
    // in pixels, one tile a scroll step.
    bool SetLevel(LevelDocument* p_level);
    LevelDocument* GetLevel() const;

    // The cell under a mouse event, scrolling included.
    wxPoint CellFromEvent(const wxMouseEvent& p_event) const;

    // The anchor of Shift-clicks and the value they repeat.
    wxPoint GetAnchor() const;

private:
    void OnPaint(wxPaintEvent& p_event);
    void OnLeftDown(wxMouseEvent& p_event);
    void OnRightDown(wxMouseEvent& p_event);
    void OnMotion(wxMouseEvent& p_event);
    void HandleClick(const wxMouseEvent& p_event, int p_button);
    void PaintTiles(const wxMouseEvent& p_event, int p_button);
    void EditObjects(const wxMouseEvent& p_event, int p_button, bool p_enemies);

    EditorFrame* m_frame;
    LevelDocument* m_level;
    int m_lastCol;
    int m_lastRow;
    // -1 until the first plain click: a Shift-click before then paints blanks.
    int m_currentTile;

    wxDECLARE_EVENT_TABLE();
};
