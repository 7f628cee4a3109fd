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

    if (!EditorPath::LoadBitmap(EditorPath::Join(wxGetApp().GetDirectory(0), m_imagePath), m_bitmap))
    {
        m_bitmap = wxBitmap();
        wxLogMessage("%s", "Unable to load enemy bitmap: " + m_imagePath);
    }
    m_name = EditorPath::FileName(p_path);
    return true;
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
