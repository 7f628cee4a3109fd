/*
 * Fills a palette image list from every ".bmp" in a folder, each scaled to the list's size and
 * keyed on pure green. A file that fails to load or to be added is logged and skipped.
 */
#include "leveledit/EntityImageList.h"

#include "leveledit/EditorPath.h"

#include <wx/image.h>
#include <wx/log.h>

EntityImageList::EntityImageList(int p_width, int p_height, const wxString& p_folder)
    : wxImageList(p_width, p_height, true, 1)
{
    if (!p_folder.empty())
        LoadDirectory(p_folder);
}

const wxArrayString& EntityImageList::GetNames() const
{
    return m_names;
}

int EntityImageList::LoadDirectory(const wxString& p_folder)
{
    if (!EditorPath::DirExists(p_folder))
    {
        wxLogMessage("%s", "Unable to locate directory: " + p_folder);
        return 0;
    }
    const wxSize size = GetSize();
    for (const wxString& name : EditorPath::List(p_folder, "*.bmp"))
    {
        const wxString path = EditorPath::Join(p_folder, name);
        wxImage picture;
        wxString whyNot;
        if (!EditorPath::LoadImage(path, wxBITMAP_TYPE_BMP, picture, whyNot))
        {
            wxLogMessage("%s", "Unable to load bitmap '" + name + ".");
            wxLogMessage("%s", path + ": " + whyNot);
            continue;
        }
        // Rescaled to the list's own size without keeping the aspect ratio, since an image list
        // holds images of one size.
        picture.Rescale(size.x, size.y, wxIMAGE_QUALITY_NEAREST);
        if (Add(wxBitmap(picture), wxColour(0, 255, 0)) < 0)
        {
            wxLogMessage("%s", "Unable to add bitmap '" + name + "' to image list.");
            continue;
        }
        // A name is added only after its image, so name i belongs to image i. Later loads append
        // to both, and the returned count includes earlier images.
        m_names.Add(name);
    }
    return GetImageCount();
}
