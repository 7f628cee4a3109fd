#pragma once
#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <string>
#include <vector>

#include "support/ScratchFolder.h"

class EditorFrame;

// Runs the editor's library inside the test program: one application object
// for the whole run, every wxWidgets assertion a test failure, and every log
// line captured. Each test works in a scratch folder that is the editor's
// data folder, holding a small generated set of tiles, enemies and entities.
class EditorTest : public ScratchFolder
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The log lines written since the test began (or since the last ClearLog).
    static std::vector<std::string> Logged();
    static void ClearLog();

    // Data files
    // A 24-bit bitmap of one colour (and a green square in the middle when asked).
    static void MakeBitmap(const std::string& p_path, int p_width, int p_height, unsigned char p_red,
                           unsigned char p_green, unsigned char p_blue, bool p_greenHeart = false);
    // An enemy file whose first field names p_imagePath; the rest is filler
    // the editor does not read.
    static void MakeEnemy(const std::string& p_path, const std::string& p_imagePath);
    // The standard folder: Art\blanktile.bmp, a series Art\rock000.bmp to
    // rock003.bmp (8 x 8, colours below), enemies air000.nme and air001.nme,
    // entities beacon.bmp and crate.bmp.
    static void MakeDataFolder();
    // Colour of tile n of the standard series.
    static wxColour TileColour(int p_tile);

    // A frame built in the scratch folder, shown at the given client size.
    EditorFrame* MakeFrame(int p_width = 800, int p_height = 600);

    // Driving the frame as a user does
    // Modifier keys held with a mouse event, or-ed together.
    enum Modifier
    {
        NONE = 0,
        SHIFT = 1,
        ALT = 2,
        CTRL = 4
    };
    // A menu command, and the status bar's text afterwards.
    void Command(int p_id);
    wxString Status() const;
    // The absolute path of a file in the working folder, as a file dialog answers.
    static wxString Path(const std::string& p_relative);
    // Brings a palette page to the front; selects item p_item of it (-1 none).
    void Page(int p_page);
    void Select(int p_page, int p_item);
    // Mouse events at a point of the canvas's view.
    static wxMouseEvent Mouse(wxEventType p_type, int p_x, int p_y, int p_modifiers);
    void Send(wxMouseEvent& p_event);
    // A click with the left (1) or right (3) button.
    void ClickAt(int p_button, int p_x, int p_y, int p_modifiers = NONE);
    // A motion with one button held (1 left, 2 middle, 3 right).
    void DragAt(int p_button, int p_x, int p_y);

    EditorFrame* m_frame = nullptr;
};

// Expects a message box or message dialog with exactly this text and
// caption, and answers it with p_answer (wxOK, wxYES, wxNO, wxCANCEL).
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage>
{
public:
    ExpectMessage(const wxString& p_text, const wxString& p_caption, int p_answer = wxOK);

protected:
    int OnInvoked(wxMessageDialog* p_dialog) const override;

private:
    wxString m_text;
    wxString m_caption;
    int m_answer;
};
