#include "leveledit/ObjectPropertiesDialog.h"

#include "leveledit/DialogLayout.h"
#include "leveledit/LevelDocument.h"
#include "formats/LevelFile.h"
#include "leveledit/PlacedObject.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
constexpr int NAME_FIELD_ID = 0;
constexpr int BORDER = DialogLayout::BORDER;
// Between a label and the text it labels, as a space in a sentence.
constexpr int LABEL_GAP = 4;
// Keeps the field clear of its box's frame on every theme.
constexpr int NAME_FIELD_MARGIN = 5;

// A level file stores names one byte per character, as Latin-1.
bool IsLatin1(const wxString& p_text)
{
    for (wxUniChar c : p_text)
    {
        if (c.GetValue() > 0xFF)
            return false;
    }
    return true;
}
} // namespace

wxBEGIN_EVENT_TABLE(ObjectPropertiesDialog, wxDialog) EVT_TEXT(NAME_FIELD_ID, ObjectPropertiesDialog::OnText)
    EVT_BUTTON(wxID_OK, ObjectPropertiesDialog::OnOK) wxEND_EVENT_TABLE()

        ObjectPropertiesDialog::ObjectPropertiesDialog(wxWindow* p_parent, const wxString& p_caption,
                                                       PlacedObject* p_object, LevelDocument* p_level,
                                                       const wxString& p_fileName)
    : wxDialog(p_parent, wxID_ANY, p_caption), m_object(p_object), m_level(p_level),
      m_name(p_object != nullptr ? p_object->m_name : wxString())
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    if (!p_fileName.empty())
    {
        wxStaticBoxSizer* information = new wxStaticBoxSizer(wxVERTICAL, this, "Information");
        wxFlexGridSizer* grid = new wxFlexGridSizer(2, 0, LABEL_GAP);
        grid->Add(new wxStaticText(information->GetStaticBox(), wxID_ANY, "Filename:"));
        grid->Add(new wxStaticText(information->GetStaticBox(), wxID_ANY, p_fileName));
        information->Add(grid);
        top->Add(information, 0, wxGROW | wxALL, BORDER);
    }
    wxStaticBoxSizer* nameBox = new wxStaticBoxSizer(wxVERTICAL, this, "Name");
    m_nameField = new wxTextCtrl(nameBox->GetStaticBox(), NAME_FIELD_ID, m_name, wxDefaultPosition, wxSize(300, -1));
    // The level file holds at most this many; a longer name would make every
    // later save fail.
    m_nameField->SetMaxLength(LevelFile::MAX_STRING);
    nameBox->Add(m_nameField, 0, wxGROW | wxALL, NAME_FIELD_MARGIN);
    top->Add(nameBox, 0, wxGROW | wxALL, BORDER);

    DialogLayout::AddButtonRow(this, top);
    SetSizerAndFit(top);
}

const wxString& ObjectPropertiesDialog::GetEnteredName() const
{
    return m_name;
}

wxTextCtrl* ObjectPropertiesDialog::GetNameField() const
{
    return m_nameField;
}

void ObjectPropertiesDialog::OnText(wxCommandEvent& p_event)
{
    m_name = p_event.GetString();
}

void ObjectPropertiesDialog::OnOK(wxCommandEvent& p_event)
{
    // Refused here, where it can still be changed, rather than stored as "?".
    if (!IsLatin1(m_name))
    {
        wxMessageBox(LATIN1_ONLY_TEXT, "Message", wxOK | wxCENTRE, this);
        return;
    }
    if (m_object != nullptr)
        m_object->m_name = m_name;
    if (m_level != nullptr)
        m_level->MarkModified();
    p_event.Skip();
}
