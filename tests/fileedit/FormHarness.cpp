/*
 * Starts wxWidgets once for the whole test program and gives FormTest helpers that drive the main
 * form by sending the events its controls would send. A global environment installs ZepFilesApp
 * and starts the toolkit. It turns wx assertions into test failures, collects log text in s_logged
 * and registers a guard that cancels any dialog no test expected. Each FormTest uses its own
 * scratch folder as the program folder and makes a new TForm1, stored both in Form1 and m_form.
 * While a FormDialogHook is alive, s_activeTestHooks lets its ExpectMessage and ExpectFile answers
 * handle dialogs in place of the guard.
 */
#include "FormHarness.h"

#include "fileedit/MainForm.h"
#include "fileedit/ZepFilesApp.h"
#include "support/DisplayServerKeeper.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/init.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <dlfcn.h>

namespace
{
// Cleared in FormTest::SetUp and read through LoggedMessages, so a test sees only its own
// messages.
std::vector<std::string> s_logged;

// Keeps every wx log message for the test to look at instead of showing it.
class CapturingLog : public wxLog
{
protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& p_message) override
    {
        s_logged.push_back(p_message.utf8_string());
    }
};

void FailOnAssert(const wxString& p_file, int p_line, const wxString& p_function, const wxString& p_condition,
                  const wxString& p_message)
{
    ADD_FAILURE_AT(p_file.utf8_string().c_str(), p_line) << "wx assertion in " << p_function.utf8_string() << ": "
                                                         << p_condition.utf8_string() << " " << p_message.utf8_string();
}

// Caps how often ExpectFile yields to GTK, so a chooser that never takes the path ends the loop
// with a failure instead of hanging.
const int FILE_CHOOSER_PASSES = 100000;
// Counts live FormDialogHook objects: the constructor increments it and the destructor decrements
// it.
int s_activeTestHooks = 0;

// Outside wxTEST_DIALOG: a dialog nobody expected fails the test and is
// cancelled instead of waiting for a user who is not there.
class UnexpectedDialogGuard : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* p_dialog) override
    {
        // Returning wxID_NONE leaves the dialog to the testing hook that a FormDialogHook
        // registered.
        if (s_activeTestHooks > 0)
            return wxID_NONE;
        ADD_FAILURE() << "unexpected dialog \"" << p_dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }

    void Exit(wxDialog*) override {}
};

// The toolkit lives for the whole test program: GTK cannot be started twice.
class WxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        DisplayServerKeeper::Hold();
        wxApp::SetInstance(new ZepFilesApp());
        // Kept in static storage so argv stays valid after SetUp returns.
        static char name[] = "test_fileedit";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display for the toolkit";
        wxSetAssertHandler(FailOnAssert);
        m_guard.Register();
        // SetActiveTarget returns the target it replaces, so this deletes the default logger.
        // TearDown does the same to delete the CapturingLog.
        delete wxLog::SetActiveTarget(new CapturingLog());
    }

    void TearDown() override
    {
        m_guard.Unregister();
        delete wxLog::SetActiveTarget(nullptr);
        wxEntryCleanup();
    }

private:
    UnexpectedDialogGuard m_guard;
};

// Registering from a namespace-scope initializer makes the environment run before any test,
// without code in main.
const ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new WxEnvironment());
}

void FormTest::SetUp()
{
    ScratchFolder::SetUp();
    s_logged.clear();
    // The program folder points at the scratch folder before the form is built and is cleared
    // again in TearDown.
    ZepFilesApp::SetProgramFolder(wxString::FromUTF8(m_folder.string()));
    Form1 = new TForm1();
    m_form = Form1;
    m_form->Show();
}

void FormTest::TearDown()
{
    if (m_form != nullptr)
        m_form->Destroy();
    // Runs the pending deletion of the form.
    wxTheApp->ProcessIdle();
    m_form = nullptr;
    ZepFilesApp::SetProgramFolder(wxString());
    ScratchFolder::TearDown();
}

void FormTest::Type(wxTextCtrl* p_edit, const std::string& p_text)
{
    p_edit->Clear();
    p_edit->AppendText(wxString::FromUTF8(p_text));
}

// SetSelection raises no event, so the wxEVT_CHOICE a user's pick would send is built and
// delivered by hand, with both index and text filled in.
void FormTest::Choose(wxChoice* p_choice, int p_index)
{
    p_choice->SetSelection(p_index);
    wxCommandEvent event(wxEVT_CHOICE, p_choice->GetId());
    event.SetEventObject(p_choice);
    event.SetInt(p_index);
    event.SetString(p_choice->GetString(p_index));
    p_choice->HandleWindowEvent(event);
}

void FormTest::Click(wxButton* p_button)
{
    wxCommandEvent event(wxEVT_BUTTON, p_button->GetId());
    event.SetEventObject(p_button);
    p_button->HandleWindowEvent(event);
}

// Like Choose: SetValue alone sends nothing, so the spin event carrying the new position is sent
// as well.
void FormTest::SetAi(int p_value)
{
    m_form->nme_ai->SetValue(p_value);
    wxSpinEvent event(wxEVT_SPINCTRL, m_form->nme_ai->GetId());
    event.SetEventObject(m_form->nme_ai);
    event.SetPosition(p_value);
    m_form->nme_ai->HandleWindowEvent(event);
}

void FormTest::TypeAi(const std::string& p_text)
{
    // The spin field is GTK's own entry; the toolkit's SetValue would make a
    // number of the text at once. GTK is loaded with the toolkit, its
    // headers are not needed for one call.
    using SetText = void (*)(void*, const char*);
    const auto setText = reinterpret_cast<SetText>(dlsym(RTLD_DEFAULT, "gtk_entry_set_text"));
    ASSERT_NE(setText, nullptr) << "GTK's entry is not loaded";
    setText(m_form->nme_ai->GetHandle(), p_text.c_str());
}

void FormTest::Command(int p_id)
{
    wxCommandEvent event(wxEVT_MENU, p_id);
    event.SetEventObject(m_form);
    m_form->HandleWindowEvent(event);
}

void FormTest::ShowPage(int p_page)
{
    m_form->pageControl->SetSelection(p_page);
}

bool FormTest::Close()
{
    m_form->Close();
    // The form is in wxPendingDelete only if its close handler let it be destroyed, so false means
    // the close was vetoed.
    return wxPendingDelete.Member(m_form);
}

std::string FormTest::Status(int p_panel) const
{
    return m_form->StatusBar1->GetStatusText(p_panel).utf8_string();
}

std::string FormTest::Text(wxTextCtrl* p_edit)
{
    return p_edit->GetValue().utf8_string();
}

bool FormTest::PreviewShown() const
{
    // Exactly one of the white box and the picture must be visible. The answer is true when the
    // picture is the one shown.
    EXPECT_NE(m_form->nme_whiteBox->IsShown(), m_form->nme_imageDisplay->IsShown())
        << "the white box and the picture are shown one at a time";
    return !m_form->nme_whiteBox->IsShown();
}

const std::vector<std::string>& FormTest::LoggedMessages()
{
    // Flushing first delivers buffered messages to CapturingLog before the list is returned.
    wxLog::FlushActive();
    return s_logged;
}

FormDialogHook::FormDialogHook(const char* p_file, int p_line, const char* p_function)
    : wxTestingModalHook(p_file, p_line, p_function)
{
    ++s_activeTestHooks;
}

FormDialogHook::~FormDialogHook()
{
    --s_activeTestHooks;
}

int FormDialogHook::Enter(wxDialog* p_dialog)
{
    int answer = wxTestingModalHook::Enter(p_dialog);
    // When the testing hook answers wxID_NONE, the dialog is cancelled instead of being left to
    // wait for a user.
    return answer == wxID_NONE ? wxID_CANCEL : answer;
}

void FormDialogHook::ReportFailure(const wxString& p_message)
{
    ADD_FAILURE() << p_message.utf8_string();
}

ExpectMessage::ExpectMessage(const std::string& p_text, const std::string& p_caption, int p_answer)
    : m_text(p_text), m_caption(p_caption), m_answer(p_answer)
{
    m_description = "message box \"" + m_text + "\"";
}

int ExpectMessage::OnInvoked(wxMessageDialog* p_dialog) const
{
    EXPECT_EQ(p_dialog->GetMessage().utf8_string(), m_text);
    EXPECT_EQ(p_dialog->GetCaption().utf8_string(), m_caption);
    // Maps the yes/no answer the test chose to the matching dialog id. Anything else counts as OK.
    switch (m_answer)
    {
    case wxYES:
        return wxID_YES;
    case wxNO:
        return wxID_NO;
    default:
        return wxID_OK;
    }
}

ExpectFile::ExpectFile(const std::string& p_title, const std::string& p_filter, const std::string& p_path)
    : m_title(p_title), m_filter(p_filter), m_path(p_path)
{
    m_description = "file dialog \"" + m_title + "\"";
}

int ExpectFile::OnInvoked(wxFileDialog* p_dialog) const
{
    EXPECT_EQ(p_dialog->GetMessage().utf8_string(), m_title);
    EXPECT_EQ(p_dialog->GetWildcard().utf8_string(), m_filter);
    // An empty path stands for the user cancelling the chooser.
    if (m_path.empty())
        return wxID_CANCEL;
    p_dialog->SetPath(wxString::FromUTF8(m_path));
    // GTK's chooser takes the folder in on its own loop; the dialog answers
    // the path once those events ran (a bounded number of passes, no waiting).
    for (int pass = 0; pass < FILE_CHOOSER_PASSES && p_dialog->GetPath().empty(); ++pass)
        wxTheApp->Yield(true);
    EXPECT_FALSE(p_dialog->GetPath().empty()) << "the chooser never took " << m_path;
    return wxID_OK;
}
