/*
 * Appends a centred row of OK and Cancel buttons to a dialog's top sizer.
 */
#include "leveledit/DialogLayout.h"

#include <wx/button.h>

void DialogLayout::AddButtonRow(wxWindow* p_dialog, wxBoxSizer* p_top)
{
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* ok = new wxButton(p_dialog, wxID_OK, "OK");
    // Enter in a field presses OK.
    ok->SetDefault();
    buttons->Add(ok, 0, wxALIGN_CENTER);
    // A 25 by 10 spacer keeps the two buttons apart.
    buttons->Add(25, 10);
    buttons->Add(new wxButton(p_dialog, wxID_CANCEL, "Cancel"), 0, wxALIGN_CENTER);
    p_top->Add(buttons, 0, wxALIGN_CENTER | wxALL, BORDER);
}
