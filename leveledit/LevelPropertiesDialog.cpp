/*
 * Builds a dialog with width, height and tile-set fields; each text event copies its field's text
 * into a member string, and the results are read from those strings after the dialog closes. The
 * constructor fills the strings from the level when one is given. GetLevelSize parses them through
 * ReadNumber. The Browse button writes the chosen bitmap path into the tile-set field.
 */
#include "leveledit/LevelPropertiesDialog.h"

#include "leveledit/DialogLayout.h"
#include "leveledit/EditorApp.h"
#include "leveledit/EditorPath.h"
#include "leveledit/LevelDocument.h"
#include "leveledit/TileImageList.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <climits>

namespace
{
// These ids are the controls' window ids, and the first three are also indexes into m_fields, so
// WIDTH_ID through TILE_SET_ID must stay 0, 1 and 2.
enum
{
    WIDTH_ID = 0,
    HEIGHT_ID = 1,
    TILE_SET_ID = 2,
    BROWSE_ID = 3
};
constexpr int BORDER = DialogLayout::BORDER;
} // namespace

wxBEGIN_EVENT_TABLE(LevelPropertiesDialog, wxDialog) EVT_TEXT(WIDTH_ID, LevelPropertiesDialog::OnWidthText)
    EVT_TEXT(HEIGHT_ID, LevelPropertiesDialog::OnHeightText) EVT_TEXT(TILE_SET_ID, LevelPropertiesDialog::OnTileSetText)
        EVT_BUTTON(BROWSE_ID, LevelPropertiesDialog::OnBrowse) wxEND_EVENT_TABLE()

            LevelPropertiesDialog::LevelPropertiesDialog(wxWindow* p_parent, LevelDocument* p_level)
    : wxDialog(p_parent, wxID_ANY, "Level Properties"), m_level(p_level), m_widthText("0"), m_heightText("0")
{
    // Without a level the size texts stay "0" and the tile set stays empty, so OK gives a 0 x 0
    // size.
    if (m_level != nullptr)
    {
        m_widthText = wxString::Format("%i", m_level->GetSize().x);
        m_heightText = wxString::Format("%i", m_level->GetSize().y);
        if (m_level->GetTileImages() != nullptr)
            m_tileSet = m_level->GetTileImages()->GetPath();
    }

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* dimensions = new wxStaticBoxSizer(wxHORIZONTAL, this, "Dimensions");
    wxWindow* box = dimensions->GetStaticBox();
    dimensions->Add(new wxStaticText(box, wxID_ANY, "Width:", wxDefaultPosition, wxSize(-1, 30)));
    m_fields[WIDTH_ID] = new wxTextCtrl(box, WIDTH_ID, m_widthText);
    dimensions->Add(m_fields[WIDTH_ID]);
    dimensions->Add(new wxStaticText(box, wxID_ANY, "Height:", wxDefaultPosition, wxSize(-1, 30)));
    m_fields[HEIGHT_ID] = new wxTextCtrl(box, HEIGHT_ID, m_heightText);
    dimensions->Add(m_fields[HEIGHT_ID]);
    top->Add(dimensions, 0, wxGROW | wxALL, BORDER);

    wxStaticBoxSizer* tileSet = new wxStaticBoxSizer(wxHORIZONTAL, this, "Tile Set");
    m_fields[TILE_SET_ID] =
        new wxTextCtrl(tileSet->GetStaticBox(), TILE_SET_ID, m_tileSet, wxDefaultPosition, wxSize(250, -1));
    tileSet->Add(m_fields[TILE_SET_ID]);
    tileSet->Add(new wxButton(tileSet->GetStaticBox(), BROWSE_ID, "Browse"));
    top->Add(tileSet, 0, wxGROW | wxALL, BORDER);

    DialogLayout::AddButtonRow(this, top);
    SetSizerAndFit(top);
}

// Skips leading spaces and tabs, takes one sign, then reads digits up to the first non-digit: "
// -12ab" gives -12 and "x5" gives 0.
int LevelPropertiesDialog::ReadNumber(const wxString& p_text)
{
    size_t i = 0;
    while (i < p_text.length() && (p_text[i] == ' ' || p_text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < p_text.length() && (p_text[i] == '+' || p_text[i] == '-'))
        negative = p_text[i++] == '-';
    long long value = 0;
    for (; i < p_text.length() && p_text[i] >= '0' && p_text[i] <= '9'; ++i)
    {
        value = value * 10 + static_cast<int>(p_text[i].GetValue() - '0');
        // Holding the value at INT_MAX + 1 keeps the long long from overflowing on a long run of
        // digits and still lets a minus sign reach INT_MIN. "-2147483648" builds 2147483648, which
        // is above INT_MAX, so it returns INT_MIN; "99999999999" returns INT_MAX.
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(value > INT_MAX ? INT_MIN : -value);
    return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

wxSize LevelPropertiesDialog::GetLevelSize() const
{
    return wxSize(ReadNumber(m_widthText), ReadNumber(m_heightText));
}

const wxString& LevelPropertiesDialog::GetTileSetPath() const
{
    return m_tileSet;
}

wxTextCtrl* LevelPropertiesDialog::GetField(int p_id) const
{
    // BROWSE_ID, or any id outside the three fields, gives null.
    return p_id >= WIDTH_ID && p_id <= TILE_SET_ID ? m_fields[p_id] : nullptr;
}

void LevelPropertiesDialog::OnWidthText(wxCommandEvent& p_event)
{
    m_widthText = p_event.GetString();
}

void LevelPropertiesDialog::OnHeightText(wxCommandEvent& p_event)
{
    m_heightText = p_event.GetString();
}

void LevelPropertiesDialog::OnTileSetText(wxCommandEvent& p_event)
{
    m_tileSet = p_event.GetString();
}

void LevelPropertiesDialog::OnBrowse(wxCommandEvent&)
{
    wxFileDialog dialog(this, "Load Tileset", wxGetApp().GetDirectory(1), wxString(), "Tiles (*.bmp)|*.bmp",
                        wxFD_OPEN | wxFD_CHANGE_DIR);
    // SetValue raises a text event, so OnTileSetText stores the chosen path in m_tileSet.
    if (dialog.ShowModal() == wxID_OK)
        m_fields[TILE_SET_ID]->SetValue(EditorPath::ChosenPath(dialog));
}
