#pragma once
#include <wx/imaglist.h>
#include <wx/string.h>

// The tiles of a level: a numbered series of bitmaps base + "000.bmp",
// base + "001.bmp", ..., the image size taken from the bitmap chosen. The index
// of a tile in the list is the number a level stores for it. Tiles are drawn
// without a mask: GTK's list would key out its own grey otherwise.
class TileImageList : public wxImageList
{
public:
    // Loading
    TileImageList();
    // Loads p_path when it is not empty.
    explicit TileImageList(const wxString& p_path);
    // Loads the series p_path belongs to (p_path is any of its bitmaps);
    // the number of tiles loaded, 0 (logged) on failure.
    int Load(const wxString& p_path);

    // What was loaded
    // The series' file name without folder, digits and extension ("grass").
    const wxString& GetBaseName() const;
    // The bitmap chosen when the series was loaded.
    const wxString& GetPath() const;

private:
    wxString m_baseName;
    wxString m_path;
};
