#pragma once
#include <wx/sizer.h>

// Layout the editor's property dialogs share.
class DialogLayout
{
public:
    // Ten pixels around each part of a dialog.
    static constexpr int BORDER = 10;

    // Adds the bottom row: "OK", a 25 x 10 pixel space and "Cancel", centred;
    // "OK" is the default button.
    static void AddButtonRow(wxWindow* p_dialog, wxBoxSizer* p_top);
};
