#pragma once
#include <wx/app.h>
#include <wx/string.h>

// The game file editor's application: it names the program "ZepFileEdit",
// creates the one form and runs it. An error that escapes an event handler is
// shown in a message box with its text, and the form runs on.
class ZepFilesApp : public wxApp
{
public:
    // The application's title, the caption of its error boxes.
    static const char* const TITLE;

    // Start-up: the title and the form, shown centred
    bool OnInit() override;

    // Errors escaping a handler
    // Shows the exception being handled (its text, or nothing for a foreign
    // one) captioned with the title; answers true so the form runs on.
    bool OnExceptionInMainLoop() override;

    // The program's own folder, with its closing separator: where the enemy
    // pictures are looked for. Tests place the program elsewhere with
    // SetProgramFolder; an empty folder brings back the executable's.
    static wxString ProgramFolder();
    static void SetProgramFolder(const wxString& p_folder);

private:
    static wxString s_programFolder;
};
