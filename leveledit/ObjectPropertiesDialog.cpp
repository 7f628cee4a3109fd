#include "leveledit/ObjectPropertiesDialog.h"

#include "leveledit/DialogLayout.h"
#include "leveledit/LevelDocument.h"
#include "leveledit/PlacedObject.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
constexpr int NAME_FIELD_ID = 0;
constexpr int BORDER = DialogLayout::BORDER;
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
        wxFlexGridSizer* grid = new wxFlexGridSizer(2);
        grid->Add(new wxStaticText(information->GetStaticBox(), wxID_ANY, "Filename:"));
        grid->Add(new wxStaticText(information->GetStaticBox(), wxID_ANY, p_fileName));
        information->Add(grid);
        top->Add(information, 0, wxGROW | wxALL, BORDER);
    }
    wxStaticBoxSizer* nameBox = new wxStaticBoxSizer(wxVERTICAL, this, "Name");
    m_nameField = new wxTextCtrl(nameBox->GetStaticBox(), NAME_FIELD_ID, m_name, wxDefaultPosition, wxSize(300, -1));
    nameBox->Add(m_nameField);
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
    if (m_object != nullptr)
        m_object->m_name = m_name;
    if (m_level != nullptr)
        m_level->MarkModified();
    p_event.Skip();
}
