#pragma once
#include <wx/app.h>
#include <wx/string.h>

// The editor's application object: it finds the data folders below the
// working folder and opens the one main window.
class EditorApp : public wxApp
{
public:
    // Start-up: the data folders, then the main frame.
    bool OnInit() override;
    // Takes the data folders from the working folder as it is now; the
    // image handlers the editor reads are registered once.
    void FindDirectories();

    // 0 the working folder, 1 Art, 2 Campaign, 3 Entity, 4 GOB, 5 GOB\Parts;
    // any other number an empty text.
    wxString GetDirectory(int p_index) const;

private:
    wxString m_baseDir;
    wxString m_artDir;
    wxString m_campaignDir;
    wxString m_entityDir;
    wxString m_gobDir;
    wxString m_partsDir;
};

wxDECLARE_APP(EditorApp);
