#include "leveledit/PalettePage.h"

namespace
{
// The list keeps this far inside the page on every side.
constexpr int MARGIN = 10;
} // namespace

wxBEGIN_EVENT_TABLE(PalettePage, wxPanel) EVT_SIZE(PalettePage::OnSize) wxEND_EVENT_TABLE()

    PalettePage::PalettePage(wxWindow* p_parent, wxWindowID p_id)
    : wxPanel(p_parent, p_id)
{
    // One column that scrolls down: the list's own flow fills the height
    // first and would push later columns past the page's right edge.
    m_list = new wxListCtrl(this, wxID_ANY, wxPoint(MARGIN, MARGIN), wxSize(200, 600),
                            wxLC_ICON | wxLC_SINGLE_SEL | wxLC_ALIGN_TOP);
}

void PalettePage::SetImages(wxImageList* p_images, const wxArrayString* p_names)
{
    m_list->ClearAll();
    m_list->SetImageList(p_images, wxIMAGE_LIST_NORMAL);
    const int count = p_images != nullptr ? p_images->GetImageCount() : 0;
    for (int i = 0; i < count; ++i)
    {
        const bool named = p_names != nullptr && static_cast<size_t>(i) < p_names->size();
        m_list->InsertItem(i, named ? (*p_names)[i] : wxString(), i);
    }
    m_list->Refresh();
}

int PalettePage::GetSelection() const
{
    return static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

wxListCtrl* PalettePage::GetList() const
{
    return m_list;
}

void PalettePage::OnSize(wxSizeEvent& p_event)
{
    const wxSize size = GetClientSize();
    m_list->SetSize(MARGIN, MARGIN, std::max(size.x - 2 * MARGIN, 1), std::max(size.y - 2 * MARGIN, 1));
    p_event.Skip();
}
