#pragma once
#include "leveledit/LevelPropertiesDialog.h"
#include "leveledit/ObjectPropertiesDialog.h"

#include <wx/testing.h>

// Answers the "Level Properties" dialog: types the texts that are given
// (a null text leaves its field as shown) and ends with p_answer.
class ExpectLevelProperties : public wxExpectModalBase<LevelPropertiesDialog, ExpectLevelProperties>
{
public:
    ExpectLevelProperties(const wxString& p_width, const wxString& p_height, const wxString& p_tileSet,
                          int p_answer = wxID_OK);
    // Also checks the texts the dialog starts with.
    ExpectLevelProperties Showing(const wxString& p_width, const wxString& p_height, const wxString& p_tileSet) const;
    // Presses "Browse" first (its file dialog is the next expectation).
    ExpectLevelProperties Browsing() const;

protected:
    int OnInvoked(LevelPropertiesDialog* p_dialog) const override;

private:
    wxString m_texts[3];
    wxString m_shown[3];
    bool m_checkShown = false;
    bool m_browse = false;
    int m_answer;
};

// Answers an object's "Enemy Properties" or "Entity Properties" dialog:
// checks its caption and the name it starts with, types p_name and presses
// OK (the dialog's own handler runs) or ends with Cancel.
class ExpectObjectName : public wxExpectModalBase<ObjectPropertiesDialog, ExpectObjectName>
{
public:
    ExpectObjectName(const wxString& p_caption, const wxString& p_oldName, const wxString& p_name,
                     int p_answer = wxID_OK);

protected:
    int OnInvoked(ObjectPropertiesDialog* p_dialog) const override;

private:
    wxString m_caption;
    wxString m_oldName;
    wxString m_name;
    int m_answer;
};
