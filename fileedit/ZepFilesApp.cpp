/*
 * Starts the editor by naming the application and showing its one form, shows any exception that
 * escapes an event handler in an error box so the form keeps running, and supplies the program's
 * folder, which tests may replace.
 */
#include "fileedit/ZepFilesApp.h"

#include "fileedit/MainForm.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <exception>

const char* const ZepFilesApp::TITLE = "ZepFileEdit";
wxString ZepFilesApp::s_programFolder;

bool ZepFilesApp::OnInit()
{
    SetAppName(TITLE);
    SetAppDisplayName(TITLE);
    Form1 = new TForm1();
    Form1->Show();
    return true;
}

bool ZepFilesApp::OnExceptionInMainLoop()
{
    wxString text;
    try
    {
        // Rethrows the exception being handled so the catches below can read its text; a
        // non-standard one leaves the box empty.
        throw;
    }
    catch (const std::exception& error)
    {
        text = wxString::FromUTF8(error.what());
    }
    catch (...)
    {
    }
    wxMessageBox(text, TITLE, wxOK | wxICON_ERROR, Form1);
    return true;
}

wxString ZepFilesApp::ProgramFolder()
{
    // A folder set through SetProgramFolder wins; otherwise it is the running executable's folder.
    if (!s_programFolder.empty())
        return s_programFolder;
    wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    return program.GetPathWithSep();
}

void ZepFilesApp::SetProgramFolder(const wxString& p_folder)
{
    s_programFolder = p_folder;
    // Adds a closing separator so a file name can be appended directly; on a "/" system,
    // "/opt/zep" becomes "/opt/zep/".
    if (!s_programFolder.empty() && !wxFileName::IsPathSeparator(s_programFolder.Last()))
        s_programFolder += wxFileName::GetPathSeparator();
}
