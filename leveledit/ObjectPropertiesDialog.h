#pragma once
#include <wx/dialog.h>
#include <wx/string.h>

class LevelDocument;
class PlacedObject;
class wxTextCtrl;

// What the enemy and entity property dialogs share: a "Name" box whose text
// becomes the object's name on OK, which marks the level modified even when
// the name is unchanged. The field takes at most what a level file holds
// (255 characters), and OK refuses, with a message box, a name with a
// character outside Latin-1. The enemy dialog adds an "Information" box above it.
class ObjectPropertiesDialog : public wxDialog
{
public:
    // Shown when OK is pressed on a name a level file cannot store.
    static constexpr const char* LATIN1_ONLY_TEXT = "A name can use only Latin-1 characters.";

    // The name being edited, as typed so far.
    const wxString& GetEnteredName() const;
    wxTextCtrl* GetNameField() const;

protected:
    // p_fileName, when not empty, is shown in an "Information" box.
    ObjectPropertiesDialog(wxWindow* p_parent, const wxString& p_caption, PlacedObject* p_object,
                           LevelDocument* p_level, const wxString& p_fileName);

private:
    void OnText(wxCommandEvent& p_event);
    void OnOK(wxCommandEvent& p_event);

    PlacedObject* m_object;
    LevelDocument* m_level;
    wxString m_name;
    wxTextCtrl* m_nameField;

    wxDECLARE_EVENT_TABLE();
};
