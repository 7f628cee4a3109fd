/*
 * Scripted answers to the editor's level-properties and object-properties dialogs, used with
 * wxTEST_DIALOG. Each OnInvoked checks what the dialog shows, types into its fields, may click one
 * of its buttons through the dialog's own event handler, and returns the code that ends the modal
 * run. Showing and Browsing return changed copies, so a test can chain them on a freshly built
 * expectation.
 */
#include "EditorExpectations.h"

#include <gtest/gtest.h>

#include <wx/textctrl.h>

ExpectLevelProperties::ExpectLevelProperties(const wxString& p_width, const wxString& p_height,
                                             const wxString& p_tileSet, int p_answer)
    : m_texts{p_width, p_height, p_tileSet}, m_answer(p_answer)
{
}

ExpectLevelProperties ExpectLevelProperties::Showing(const wxString& p_width, const wxString& p_height,
                                                     const wxString& p_tileSet) const
{
    // Only the copy changes, which keeps the method const and leaves the original expectation
    // reusable.
    ExpectLevelProperties copy(*this);
    copy.m_shown[0] = p_width;
    copy.m_shown[1] = p_height;
    copy.m_shown[2] = p_tileSet;
    copy.m_checkShown = true;
    return copy;
}

ExpectLevelProperties ExpectLevelProperties::Browsing() const
{
    ExpectLevelProperties copy(*this);
    copy.m_browse = true;
    return copy;
}

int ExpectLevelProperties::OnInvoked(LevelPropertiesDialog* p_dialog) const
{
    EXPECT_EQ(p_dialog->GetTitle(), "Level Properties");
    if (m_browse)
    {
        // The click goes through the dialog's event handler, so its own Browse handler runs and
        // opens the file dialog that the next expectation answers.
        wxCommandEvent click(wxEVT_BUTTON, 3);
        click.SetEventObject(p_dialog->FindWindow(3));
        p_dialog->GetEventHandler()->ProcessEvent(click);
    }
    // The three indexes follow the constructor's order: width, height, tile set. Browse runs
    // first, so the shown check sees the text that Browse filled in.
    for (int id = 0; id < 3; ++id)
    {
        if (m_checkShown)
        {
            EXPECT_EQ(p_dialog->GetField(id)->GetValue(), m_shown[id]) << "field " << id;
        }
        // A field whose text is null keeps what the dialog showed, so an expectation built from
        // three null texts is "OK without typing".
        if (!m_texts[id].IsNull())
            p_dialog->GetField(id)->SetValue(m_texts[id]);
    }
    // No OK click is sent here: the returned code alone ends ShowModal.
    return m_answer;
}

ExpectObjectName::ExpectObjectName(const wxString& p_caption, const wxString& p_oldName, const wxString& p_name,
                                   int p_answer)
    : m_caption(p_caption), m_oldName(p_oldName), m_name(p_name), m_answer(p_answer)
{
}

int ExpectObjectName::OnInvoked(ObjectPropertiesDialog* p_dialog) const
{
    EXPECT_EQ(p_dialog->GetTitle(), m_caption);
    EXPECT_EQ(p_dialog->GetNameField()->GetValue(), m_oldName);
    p_dialog->GetNameField()->SetValue(m_name);
    // Only OK is clicked, so the dialog's OK handler runs. A Cancel answer just returns its code.
    if (m_answer == wxID_OK)
    {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(p_dialog->FindWindow(wxID_OK));
        p_dialog->GetEventHandler()->ProcessEvent(click);
    }
    return m_answer;
}
