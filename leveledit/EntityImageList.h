#pragma once
#include <wx/arrstr.h>
#include <wx/imaglist.h>

// The entity palette's pictures: every bitmap of a folder, squeezed to the
// list's size, named by its file name; the index is what a placed static
// object stores. Pure green is transparent.
class EntityImageList : public wxImageList
{
public:
    // Loading
    // Loads p_folder when it is not empty.
    EntityImageList(int p_width, int p_height, const wxString& p_folder = wxString());
    // The number of images in the list afterwards; unreadable bitmaps are logged and skipped.
    int LoadDirectory(const wxString& p_folder);

    // The bitmap file names, one per image.
    const wxArrayString& GetNames() const;

private:
    wxArrayString m_names;
};
