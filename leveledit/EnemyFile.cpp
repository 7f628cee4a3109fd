#include "leveledit/EnemyFile.h"

#include "leveledit/EditorApp.h"
#include "leveledit/EditorPath.h"
#include "formats/EnemyRecord.h"

#include <wx/log.h>

EnemyFile::EnemyFile(const wxString& p_path)
{
    if (!p_path.empty())
        Load(p_path);
}

bool EnemyFile::Load(const wxString& p_path)
{
    // Only the first field, the picture's path, means anything here.
    EnemyRecord record;
    if (!record.Read(EditorPath::ToBytes(p_path).c_str()))
    {
        wxLogMessage("%s", "Unable to load enemy file: " + p_path);
        return false;
    }
    m_path = p_path;
    m_imagePath = EditorPath::FromBytes(record.image.c_str());

    const wxString dataFolder = wxGetApp().GetDirectory(0);
    const wxString picture = EditorPath::Join(dataFolder, m_imagePath);
    wxString whyNot;
    if (!EditorPath::LoadBitmap(picture, m_bitmap, whyNot))
    {
        m_bitmap = wxBitmap();
        LogMissingPicture(dataFolder, picture + ": " + whyNot);
    }
    m_name = EditorPath::FileName(p_path);
    return true;
}

void EnemyFile::LogMissingPicture(const wxString& p_dataFolder, const wxString& p_failure) const
{
    // Named so that a maker finds both files: a picture path that leaves
    // out its folder, or names one the data folder lacks, is what a
    // picture chosen with ZepFiles' default "Entities\" gives.
    wxLogMessage("%s", "Unable to load enemy bitmap: " + m_imagePath);
    wxLogMessage("%s", "The enemy file: " + m_path);
    const wxString missing = EditorPath::FirstMissing(p_dataFolder, m_imagePath);
    if (!m_imagePath.empty() && missing.empty())
    {
        // It is there but does not load: the reason is the picture's own.
        wxLogMessage("%s", p_failure);
        return;
    }
    if (m_imagePath.empty())
        wxLogMessage("The enemy file names no picture.");
    else
        wxLogMessage("%s", "The data folder has no " + missing + ": " + p_dataFolder);
    wxLogMessage("A picture's path starts in the data folder: Art\\ships\\raider.bmp");
}

bool EnemyFile::IsOk() const
{
    return !m_path.empty();
}

const wxString& EnemyFile::GetName() const
{
    return m_name;
}

const wxString& EnemyFile::GetImagePath() const
{
    return m_imagePath;
}

const wxBitmap& EnemyFile::GetBitmap() const
{
    return m_bitmap;
}
