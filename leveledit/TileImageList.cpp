#include "leveledit/TileImageList.h"

#include "leveledit/EditorPath.h"

#include <wx/image.h>
#include <wx/log.h>

namespace
{
// A series holds at most this many tiles: three digits.
constexpr int MAX_TILES = 1000;

void Log(const wxString& p_text)
{
    wxLogMessage("%s", p_text);
}
} // namespace

TileImageList::TileImageList()
{
}

TileImageList::TileImageList(const wxString& p_path)
{
    if (!p_path.empty())
        Load(p_path);
}

const wxString& TileImageList::GetBaseName() const
{
    return m_baseName;
}

const wxString& TileImageList::GetPath() const
{
    return m_path;
}

int TileImageList::Load(const wxString& p_path)
{
    if (!EditorPath::FileExists(p_path))
    {
        Log("Specified file doesn't exist.");
        return 0;
    }
    // The series is of bitmaps, so its chosen file is read as one too.
    wxImage first;
    wxString whyNot;
    if (!EditorPath::LoadImage(p_path, wxBITMAP_TYPE_BMP, first, whyNot))
    {
        Log("Unable to load specified image.");
        Log(p_path + ": " + whyNot);
        return 0;
    }
    const int width = first.GetWidth();
    const int height = first.GetHeight();

    // The dot belongs to the file's own name, not to a folder above it, and
    // three digits must stand before it.
    const size_t nameStart = p_path.length() - EditorPath::FileName(p_path).length();
    const size_t dot = p_path.find_last_of('.');
    if (dot == wxString::npos || dot < nameStart + 3)
    {
        Log("Unable to parse specified filename.");
        return 0;
    }
    const wxString prefix = p_path.substr(0, dot - 3);
    const wxString extension = p_path.substr(dot + 1);
    if (extension != "bmp")
    {
        Log("Specified file is not of type 'bmp'.");
        return 0;
    }

    int count = 0;
    while (count < MAX_TILES && EditorPath::FileExists(prefix + wxString::Format("%03d.", count) + extension))
        ++count;

    RemoveAll();
    if (width <= 0 || height <= 0 || !Create(width, height, false, 1))
    {
        Log("Unable to initialze image list.");
        return 0;
    }

    m_path = p_path;
    const size_t slash = prefix.find_last_of("\\/");
    if (slash == wxString::npos)
    {
        Log("Unable to parse base filename from full filename.");
        return 0;
    }
    m_baseName = prefix.substr(slash + 1);

    for (int i = 0; i < count; ++i)
    {
        const wxString name = prefix + wxString::Format("%03d.", i) + extension;
        wxImage tile;
        if (!EditorPath::LoadImage(name, wxBITMAP_TYPE_BMP, tile, whyNot))
        {
            Log("Unable to load file: " + name);
            Log(name + ": " + whyNot);
            continue;
        }
        // The list takes images of its own size only.
        if (tile.GetWidth() != width || tile.GetHeight() != height)
            tile.Rescale(width, height, wxIMAGE_QUALITY_NEAREST);
        Add(wxBitmap(tile));
    }
    return GetImageCount();
}
