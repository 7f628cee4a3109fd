/*
 * Sets up one wxWidgets application for every editor test through a GoogleTest global environment.
 * That environment routes wx log messages into a shared list, turns wx assertions into test
 * failures, and refuses any modal dialog that no expectation answers. EditorTest's SetUp finds the
 * data folders afresh and clears the log. Its TearDown destroys the frame and runs pending
 * deletions before the scratch folder goes. The helpers generate bitmaps, enemy files and the
 * shared data folder. They send menu and mouse events straight to the frame's or canvas's handlers
 * without a running event loop. ExpectMessage checks a message box's text and caption and maps a
 * wxYES/wxNO/wxCANCEL style answer to its dialog id.
 */
#include "EditorHarness.h"

#include "leveledit/EditorApp.h"
#include "leveledit/EditorFrame.h"
#include "leveledit/LevelCanvas.h"
#include "leveledit/PalettePage.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>

#include <fstream>

namespace
{
// CapturingLog fills this list, Logged returns a copy of it, and ClearLog empties it. It lives for
// the whole test program.
std::vector<std::string> s_logged;

// Captures what the editor logs instead of showing it.
class CapturingLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel, const wxString& p_message, const wxLogRecordInfo&) override
    {
        // Every record is kept in order, whatever its level, narrowed with ISO-8859-1.
        s_logged.push_back(p_message.ToStdString(wxConvISO8859_1));
    }
};

void FailOnAssert(const wxString& p_file, int p_line, const wxString& p_function, const wxString& p_condition,
                  const wxString& p_message)
{
    // ADD_FAILURE is non-fatal, so the wx code goes on past the failed assertion.
    ADD_FAILURE() << "wxWidgets assertion " << p_condition << " (" << p_message << ") in " << p_function << " at "
                  << p_file << ":" << p_line;
}

// Outside wxTEST_DIALOG (or after its expectations) no dialog may wait for
// a user: it fails the test and is answered with Cancel.
class RefuseDialogs : public wxModalDialogHook
{
protected:
    // Returning anything other than wxID_NONE makes ShowModal return that code without showing the
    // dialog.
    int Enter(wxDialog* p_dialog) override
    {
        ADD_FAILURE() << "unexpected dialog \"" << p_dialog->GetTitle().ToStdString() << "\"";
        return wxID_CANCEL;
    }

    void Exit(wxDialog*) override {}
};

// The application object for tests: data folders only, no frame of its own.
class TestEditorApp : public EditorApp
{
public:
    // No frame is created here; each test makes its own.
    bool OnInit() override
    {
        FindDirectories();
        return true;
    }

    // Runs what a pass of the event loop would: pending events, then the
    // windows destroyed since.
    void Flush()
    {
        // Destroy only queues windows for deletion, so pending events run first and the queued
        // deletions are carried out after them.
        ProcessPendingEvents();
        DeletePendingObjects();
    }
};

class EditorEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The application instance must be set before wxEntryStart. The argument strings are
        // static, so they stay valid after SetUp returns.
        wxApp::SetInstance(new TestEditorApp);
        static char name[] = "test_leveledit";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        // wxEntryStart fails when there is no display to open.
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display for the editor tests";
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxSetAssertHandler(FailOnAssert);
        // SetActiveTarget returns the previous target, which is deleted here.
        delete wxLog::SetActiveTarget(new CapturingLog);
        m_refuseDialogs.Register();
    }

    void TearDown() override
    {
        // The hook is removed while wx is still initialised, before OnExit and wxEntryCleanup.
        m_refuseDialogs.Unregister();
        wxTheApp->OnExit();
        wxEntryCleanup();
    }

private:
    RefuseDialogs m_refuseDialogs;
};

// The environment is registered during static initialisation, and GoogleTest takes ownership of
// it.
[[maybe_unused]] ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new EditorEnvironment);
} // namespace

void EditorTest::SetUp()
{
    // The directories are looked up after ScratchFolder::SetUp, so they reflect this test's
    // folder.
    ScratchFolder::SetUp();
    wxGetApp().FindDirectories();
    ClearLog();
}

void EditorTest::TearDown()
{
    if (m_frame != nullptr)
    {
        // The level is dropped without "Save?": the test has ended.
        m_frame->Destroy();
        m_frame = nullptr;
    }
    // Flush carries out the deferred Destroy now, before ScratchFolder::TearDown runs.
    static_cast<TestEditorApp&>(wxGetApp()).Flush();
    ScratchFolder::TearDown();
}

std::vector<std::string> EditorTest::Logged()
{
    return s_logged;
}

void EditorTest::ClearLog()
{
    s_logged.clear();
}

void EditorTest::MakeBitmap(const std::string& p_path, int p_width, int p_height, unsigned char p_red,
                            unsigned char p_green, unsigned char p_blue, bool p_greenHeart)
{
    wxImage image(p_width, p_height);
    for (int y = 0; y < p_height; ++y)
    {
        for (int x = 0; x < p_width; ++x)
        {
            // The heart is the middle half in each direction; for 32 x 32, x and y from 8 to 23
            // are painted pure green.
            const bool heart =
                p_greenHeart && x >= p_width / 4 && x < 3 * p_width / 4 && y >= p_height / 4 && y < 3 * p_height / 4;
            if (heart)
                image.SetRGB(x, y, 0, 255, 0);
            else
                image.SetRGB(x, y, p_red, p_green, p_blue);
        }
    }
    MakeFile(p_path);
    ASSERT_TRUE(image.SaveFile(p_path, wxBITMAP_TYPE_BMP)) << p_path;
}

void EditorTest::MakeEnemy(const std::string& p_path, const std::string& p_imagePath)
{
    // The enemy file holds a one-byte length, the image path, then forty filler bytes. The length
    // is cast to char, so it holds a path length of at most 255.
    std::string bytes(1, static_cast<char>(p_imagePath.size()));
    bytes += p_imagePath;
    bytes += std::string(40, '\x07');
    MakeFile(p_path, bytes);
}

wxColour EditorTest::TileColour(int p_tile)
{
    static const wxColour colours[] = {wxColour(200, 40, 40), wxColour(40, 40, 200), wxColour(220, 220, 40),
                                       wxColour(40, 200, 200)};
    // The tile number wraps modulo 4, so tile 5 gets the colour of tile 1.
    return colours[p_tile % 4];
}

void EditorTest::MakeDataFolder()
{
    // The data folder gets an 8 x 8 blank tile and four 8 x 8 rock tiles coloured by TileColour.
    // The two enemy files name their ship images, the second in different letter case.
    // Campaign/.keep makes the Campaign folder exist.
    MakeBitmap("Art/blanktile.bmp", 8, 8, 90, 90, 90);
    for (int i = 0; i < 4; ++i)
        MakeBitmap("Art/rock00" + std::to_string(i) + ".bmp", 8, 8, TileColour(i).Red(), TileColour(i).Green(),
                   TileColour(i).Blue());
    MakeBitmap("Art/Ships/raider.bmp", 32, 32, 250, 250, 250, true);
    MakeBitmap("Art/Ships/hauler.bmp", 16, 48, 120, 60, 10, true);
    MakeEnemy("Entity/air000.nme", "Art\\Ships\\raider.bmp");
    MakeEnemy("Entity/air001.nme", "art\\ships\\HAULER.bmp");
    MakeBitmap("Entity/crate.bmp", 64, 64, 160, 100, 40, true);
    MakeBitmap("Entity/beacon.bmp", 128, 32, 250, 0, 250, true);
    MakeFile("Campaign/.keep");
}

EditorFrame* EditorTest::MakeFrame(int p_width, int p_height)
{
    // Not the real program's title: the smoke test finds the real editor by it
    // on the display these tests share.
    m_frame = new EditorFrame("ZepEdit under test");
    // The size event is sent after Show, so the layout runs at the requested client size without
    // an event loop.
    m_frame->SetClientSize(p_width, p_height);
    m_frame->Show();
    m_frame->SendSizeEvent();
    return m_frame;
}

void EditorTest::Command(int p_id)
{
    // ProcessEvent handles the menu command at once, so its dialogs and effects happen inside the
    // call.
    wxCommandEvent event(wxEVT_MENU, p_id);
    event.SetEventObject(m_frame);
    m_frame->GetEventHandler()->ProcessEvent(event);
}

wxString EditorTest::Status() const
{
    return m_frame->GetStatusBar()->GetStatusText();
}

wxString EditorTest::Path(const std::string& p_relative)
{
    // The path is made absolute with a forward slash, matching the form in which the editor
    // reports paths.
    return wxGetCwd() + "/" + wxString(p_relative);
}

void EditorTest::Page(int p_page)
{
    m_frame->GetNotebook()->SetSelection(static_cast<size_t>(p_page));
}

void EditorTest::Select(int p_page, int p_item)
{
    wxListCtrl* list = m_frame->GetPalette(p_page)->GetList();
    // Any current selection is cleared first. A negative p_item leaves nothing selected.
    const long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected >= 0)
        list->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    if (p_item >= 0)
        list->SetItemState(p_item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

wxMouseEvent EditorTest::Mouse(wxEventType p_type, int p_x, int p_y, int p_modifiers)
{
    wxMouseEvent event(p_type);
    event.SetPosition(wxPoint(p_x, p_y));
    event.SetShiftDown((p_modifiers & SHIFT) != 0);
    event.SetAltDown((p_modifiers & ALT) != 0);
    event.SetControlDown((p_modifiers & CTRL) != 0);
    return event;
}

void EditorTest::Send(wxMouseEvent& p_event)
{
    LevelCanvas* canvas = m_frame->GetCanvas();
    p_event.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(p_event);
}

void EditorTest::ClickAt(int p_button, int p_x, int p_y, int p_modifiers)
{
    // Button 1 sends a left press; any other value sends a right press.
    wxMouseEvent event = Mouse(p_button == 1 ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN, p_x, p_y, p_modifiers);
    Send(event);
}

void EditorTest::DragAt(int p_button, int p_x, int p_y)
{
    wxMouseEvent event = Mouse(wxEVT_MOTION, p_x, p_y, NONE);
    // Only the flag of the held button is set: 1 is left, 2 is middle, 3 is right.
    event.SetLeftDown(p_button == 1);
    event.SetMiddleDown(p_button == 2);
    event.SetRightDown(p_button == 3);
    Send(event);
}

ExpectMessage::ExpectMessage(const wxString& p_text, const wxString& p_caption, int p_answer)
    : m_text(p_text), m_caption(p_caption), m_answer(p_answer)
{
}

int ExpectMessage::OnInvoked(wxMessageDialog* p_dialog) const
{
    // Both texts are compared as std::string.
    EXPECT_EQ(p_dialog->GetMessage().ToStdString(), m_text.ToStdString());
    EXPECT_EQ(p_dialog->GetCaption().ToStdString(), m_caption.ToStdString());
    // The wxYES, wxNO and wxCANCEL style flags map to their dialog ids; any other answer, wxOK
    // included, returns wxID_OK.
    switch (m_answer)
    {
    case wxYES:
        return wxID_YES;
    case wxNO:
        return wxID_NO;
    case wxCANCEL:
        return wxID_CANCEL;
    default:
        return wxID_OK;
    }
}
