#pragma once
#include <wx/arrstr.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/panel.h>

// One page of the palette notebook: an icon list with single selection
// showing an image list it does not own.
class PalettePage : public wxPanel
{
public:
    PalettePage(wxWindow* p_parent, wxWindowID p_id);

    // Shows p_images, item i with image i and, given names, label p_names[i].
    void SetImages(wxImageList* p_images, const wxArrayString* p_names);
    // The first selected item, -1 when none.
    int GetSelection() const;
    wxListCtrl* GetList() const;

private:
    void OnSize(wxSizeEvent& p_event);

    wxListCtrl* m_list;

    wxDECLARE_EVENT_TABLE();
};
