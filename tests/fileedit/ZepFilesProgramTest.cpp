#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/uiaction.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
const int POLL_MICROSECONDS = 50000;
const int POLLS = 600;

int IgnoreXError(::Display*, XErrorEvent*)
{
    return 0;
}

// The real editor as a child process, watched on the X display by its
// windows' titles and polled a bounded number of times (never a timed check).
class EditorProcess
{
public:
    EditorProcess() : m_pid(-1), m_pDisplay(XOpenDisplay(nullptr)) { XSetErrorHandler(IgnoreXError); }

    ~EditorProcess()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_pDisplay != nullptr)
            XCloseDisplay(m_pDisplay);
    }

    // Starts p_program in p_folder, the way the start script does.
    bool Start(const std::filesystem::path& p_program, const std::filesystem::path& p_folder)
    {
        m_pid = fork();
        if (m_pid == 0)
        {
            if (chdir(p_folder.c_str()) == 0)
                execl(p_program.c_str(), p_program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return m_pid > 0 && m_pDisplay != nullptr;
    }

    // The mapped window titled p_title; 0 when none came within the polls.
    Window WaitForWindow(const char* p_title)
    {
        for (int poll = 0; poll < POLLS; ++poll)
        {
            Window found = Find(DefaultRootWindow(m_pDisplay), p_title);
            if (found != 0)
                return found;
            if (Ended())
                return 0;
            usleep(POLL_MICROSECONDS);
        }
        return 0;
    }

    // What a window manager sends when the close box is clicked.
    void RequestClose(Window p_window)
    {
        XEvent event;
        std::memset(&event, 0, sizeof(event));
        event.xclient.type = ClientMessage;
        event.xclient.window = p_window;
        event.xclient.message_type = XInternAtom(m_pDisplay, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_pDisplay, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_pDisplay, p_window, False, NoEventMask, &event);
        XFlush(m_pDisplay);
    }

    void Focus(Window p_window)
    {
        XSetInputFocus(m_pDisplay, p_window, RevertToParent, CurrentTime);
        XSync(m_pDisplay, False);
    }

    // The exit code; -1 when the program did not end within the polls or
    // did not exit normally.
    int WaitForExit()
    {
        for (int poll = 0; poll < POLLS; ++poll)
        {
            if (Ended())
                return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
            usleep(POLL_MICROSECONDS);
        }
        return -1;
    }

private:
    bool Ended()
    {
        if (m_pid <= 0)
            return true;
        if (waitpid(m_pid, &m_status, WNOHANG) != m_pid)
            return false;
        m_pid = -1;
        return true;
    }

    Window Find(Window p_window, const char* p_title)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_pDisplay, p_window, &attributes) != 0 && attributes.map_state == IsViewable)
        {
            char* name = nullptr;
            bool match =
                XFetchName(m_pDisplay, p_window, &name) != 0 && name != nullptr && std::strcmp(name, p_title) == 0;
            if (name != nullptr)
                XFree(name);
            if (match)
                return p_window;
        }
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(m_pDisplay, p_window, &root, &parent, &children, &count) == 0)
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i)
            found = Find(children[i], p_title);
        if (children != nullptr)
            XFree(children);
        return found;
    }

    pid_t m_pid;
    int m_status = 0;
    ::Display* m_pDisplay;
};
}

TEST(ZepFilesProgram, StartsFromTheDataFolderAndExitsCleanlyAfterYes)
{
    // The start script's arrangement: a copy of the program inside the data folder.
    TempFolder data;
    const std::filesystem::path program = data.Path() / "ZepFiles";
    std::filesystem::copy_file(ZEP_FILES_BINARY, program);

    EditorProcess editor;
    ASSERT_TRUE(editor.Start(program, data.Path()));
    Window form = editor.WaitForWindow("Zephrane Game File Editor");
    ASSERT_NE(form, 0u) << "the form never showed";

    // Nothing saved yet: closing asks first.
    editor.RequestClose(form);
    Window question = editor.WaitForWindow("Don't do anything rash, now.");
    ASSERT_NE(question, 0u) << "closing did not ask";
    // Yes is the question's default button.
    editor.Focus(question);
    wxUIActionSimulator keys;
    keys.Char(WXK_RETURN);
    EXPECT_EQ(editor.WaitForExit(), 0);
}
