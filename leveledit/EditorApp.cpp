/*
 * Starts the editor: OnInit fixes the data folders below the current working folder before it
 * builds the main frame, because the frame's constructor reads them through GetDirectory for its
 * icon and palettes.
 */
#include "leveledit/EditorApp.h"

#include "leveledit/EditorFrame.h"
#include "leveledit/EditorPath.h"

#include <wx/image.h>

wxIMPLEMENT_APP_NO_MAIN(EditorApp);

bool EditorApp::OnInit()
{
    FindDirectories();
    EditorFrame* frame = new EditorFrame("ZepEdit");
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

void EditorApp::FindDirectories()
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_ICO) == nullptr)
        wxInitAllImageHandlers();
    m_baseDir = EditorPath::WorkingFolder();
    // Drops a trailing slash so the joins below put exactly one slash: "/home/ed/" becomes
    // "/home/ed", giving "/home/ed/Art"; a bare "/" is kept as it is.
    if (m_baseDir.length() > 1 && m_baseDir.Last() == '/')
        m_baseDir.RemoveLast();
    m_artDir = m_baseDir + "/Art";
    m_campaignDir = m_baseDir + "/Campaign";
    m_entityDir = m_baseDir + "/Entity";
    m_gobDir = m_baseDir + "/GOB";
    m_partsDir = m_baseDir + "/GOB/Parts";
}

wxString EditorApp::GetDirectory(int p_index) const
{
    switch (p_index)
    {
    case 0:
        return m_baseDir;
    case 1:
        return m_artDir;
    case 2:
        return m_campaignDir;
    case 3:
        return m_entityDir;
    case 4:
        return m_gobDir;
    case 5:
        return m_partsDir;
    default:
        return wxString();
    }
}
