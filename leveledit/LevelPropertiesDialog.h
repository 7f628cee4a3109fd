#pragma once
#include <wx/dialog.h>
#include <wx/string.h>

class LevelDocument;
class wxTextCtrl;

// Asks for the size and tile set of a new level, or changes those of the
// open one. The texts start as shown, so OK without typing keeps the open
// level's size and tile set.
class LevelPropertiesDialog : public wxDialog
{
public:
    LevelPropertiesDialog(wxWindow* p_parent, LevelDocument* p_level);

    // After OK: the texts read like atoi (sign and leading digits; none gives 0), without overflow.
    wxSize GetLevelSize() const;
    const wxString& GetTileSetPath() const;
    // The fields, for tests that type into them: width, height, tile set.
    wxTextCtrl* GetField(int p_id) const;

    // atoi on a text: an optional sign and the leading digits, held inside int.
    static int ReadNumber(const wxString& p_text);

private:
    void OnWidthText(wxCommandEvent& p_event);
    void OnHeightText(wxCommandEvent& p_event);
    void OnTileSetText(wxCommandEvent& p_event);
    void OnBrowse(wxCommandEvent& p_event);

    LevelDocument* m_level;
    wxString m_widthText;
    wxString m_heightText;
    wxString m_tileSet;
    wxTextCtrl* m_fields[3];

    wxDECLARE_EVENT_TABLE();
};
