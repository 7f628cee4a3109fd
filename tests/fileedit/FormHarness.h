#pragma once
#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
// wxTEST_DIALOG uses the hook below: it reports to the test and never lets
// a dialog it did not expect wait for a user.
#define wxTEST_DIALOG_HOOK_CLASS FormDialogHook
#include <wx/testing.h>

#include <string>
#include <vector>

#include "support/ScratchFolder.h"

class TForm1;
class wxButton;
class wxChoice;
class wxTextCtrl;

// The game file editor under test: the real application object with its
// toolkit started once per program, wx assertions turned into test failures,
// wx log messages captured, and modal dialogs answered by wxTEST_DIALOG with
// the expectations below. Each test gets a fresh form whose program folder is
// its scratch folder. Input arrives as the events the controls send.
class FormTest : public ScratchFolder
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Input
    // Clears p_edit and types p_text into it: change events as typing sends
    // them, and the field's length limit applies.
    static void Type(wxTextCtrl* p_edit, const std::string& p_text);
    // Selects item p_index and sends the choice's change event.
    static void Choose(wxChoice* p_choice, int p_index);
    static void Click(wxButton* p_button);
    void SetAi(int p_value);
    // Types p_text into the AI index's spin field as a user does: the field
    // takes a sign and digits only, and the control makes a number of them
    // only when it is asked for one or loses the focus.
    void TypeAi(const std::string& p_text);
    // A menu or tool bar command (TForm1::ID_...).
    void Command(int p_id);
    void ShowPage(int p_page);
    // Asks the form to close, as its close box does; true when it closed.
    bool Close();

    // What the form shows
    std::string Status(int p_panel = 1) const;
    static std::string Text(wxTextCtrl* p_edit);
    bool PreviewShown() const;

    // Messages logged through wx since the test began.
    static const std::vector<std::string>& LoggedMessages();

    TForm1* m_form = nullptr;
};

class FormDialogHook : public wxTestingModalHook
{
public:
    FormDialogHook(const char* p_file, int p_line, const char* p_function);
    ~FormDialogHook() override;

protected:
    int Enter(wxDialog* p_dialog) override;
    void ReportFailure(const wxString& p_message) override;
};

// A message box with exactly this text and caption, answered with p_answer
// (wxYES, wxNO, wxOK).
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage>
{
public:
    ExpectMessage(const std::string& p_text, const std::string& p_caption, int p_answer);

protected:
    int OnInvoked(wxMessageDialog* p_dialog) const override;

private:
    std::string m_text;
    std::string m_caption;
    int m_answer;
};

// A file dialog with exactly this title and filter; p_path chosen, or the
// dialog cancelled when p_path is empty.
class ExpectFile : public wxExpectModalBase<wxFileDialog, ExpectFile>
{
public:
    ExpectFile(const std::string& p_title, const std::string& p_filter, const std::string& p_path);

protected:
    int OnInvoked(wxFileDialog* p_dialog) const override;

private:
    std::string m_title;
    std::string m_filter;
    std::string m_path;
};
