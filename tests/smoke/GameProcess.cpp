/*
 * Runs a game program as a child process and drives it for smoke tests through an X display. Start
 * forks, sends the child's stderr to a temporary file, applies the folder, file size limit and
 * environment in the child, and then execs the program; the parent opens its own X connection only
 * when a display is wanted. Window searches walk the whole window tree from the root, matching
 * title bytes and dialog type. Close requests, key events and XTEST input all go through that one
 * connection. Waits poll in POLL_MILLISECONDS steps, and WaitForWindow, WaitForDialog and
 * WaitForExit also reap the child without blocking, so a game that has ended stops them early.
 */
#include "GameProcess.h"

#include "platform/Bitmap.h"

#include "support/DisplayServerKeeper.h"
#include "support/TestDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
// The game's window may vanish between finding it and talking to it; Xlib's
// default handler would end the test program for that.
int IgnoreXError(::Display*, XErrorEvent*)
{
    // Returning 0 makes Xlib drop the error, so a call on a window that has gone just fails and
    // the search moves on.
    return 0;
}

::Display* AsX(void* p_display)
{
    return static_cast<::Display*>(p_display);
}

// Which windows a search accepts.
enum class Kind
{
    MAIN,
    DIALOG,
    ANY
};

// Whether the window says it is a dialog (a message box).
bool IsDialog(::Display* p_display, Window p_window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(p_display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(p_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    bool isDialog = false;
    // Reads up to 16 atoms of the window's type list; a window without the property is not a
    // dialog.
    if (XGetWindowProperty(p_display, p_window, property, 0, 16, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr)
    {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        // A window may list several types; any one of them being the dialog atom is enough.
        for (unsigned long i = 0; i < count; ++i)
            isDialog = isDialog || atoms[i] == dialog;
    }
    if (data != nullptr)
        XFree(data);
    return isDialog;
}

// A mapped window named p_caption of the kind asked for: a main window, a
// dialog (message box), or either.
bool IsWanted(::Display* p_display, Window p_window, const char* p_caption, Kind p_kind)
{
    XWindowAttributes attributes;
    // Unmapped or hidden windows never match, so a box that was closed but still exists is not
    // found again.
    if (XGetWindowAttributes(p_display, p_window, &attributes) == 0 || attributes.map_state != IsViewable)
    {
        return false;
    }
    // The name as stored, in whatever encoding (SDL's boxes store UTF-8,
    // which XFetchName does not return).
    XTextProperty name = {};
    // Lengths are compared before bytes, so only an exact title matches: with the caption
    // "Zephrane" (8 bytes), a 12-byte name starting with it fails on length.
    bool match = XGetWMName(p_display, p_window, &name) != 0 && name.value != nullptr &&
                 name.nitems == std::strlen(p_caption) && std::memcmp(name.value, p_caption, name.nitems) == 0;
    if (name.value != nullptr)
    {
        XFree(name.value);
    }
    // Kind::MAIN demands a window that is not a dialog and DIALOG demands one that is; ANY skips
    // the property read.
    return match && (p_kind == Kind::ANY || IsDialog(p_display, p_window) == (p_kind == Kind::DIALOG));
}

// Depth-first search that checks the window itself, then each child's subtree in the order
// XQueryTree lists them, and stops at the first hit. It returns 0 when nothing matches or when the
// tree cannot be read, for example because the window vanished mid-walk.
Window FindIn(::Display* p_display, Window p_window, const char* p_caption = "Zephrane", Kind p_kind = Kind::MAIN)
{
    if (IsWanted(p_display, p_window, p_caption, p_kind))
    {
        return p_window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(p_display, p_window, &root, &parent, &children, &count) == 0)
    {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        found = FindIn(p_display, children[i], p_caption, p_kind);
    }
    if (children != nullptr)
    {
        XFree(children);
    }
    return found;
}

void Pause()
{
    // With 50 milliseconds per pause, the usual bound of 600 polls comes to about 30 seconds plus
    // the time the checks take.
    usleep(GameProcess::POLL_MILLISECONDS * 1000);
}
}

GameProcess::GameProcess() : GameProcess(ZEP_GAME_BINARY, "Zephrane")
{
}

GameProcess::GameProcess(const char* p_program, const char* p_windowTitle)
    : m_program(p_program), m_windowTitle(p_windowTitle), m_folder(ZEP_DATA_DIR), m_pid(-1), m_ended(false),
      m_status(0), m_fileSizeLimit(0), m_pXDisplay(nullptr)
{
}

GameProcess::~GameProcess()
{
    // Only a child that was started and not yet reaped is killed; the waitpid reaps it so it does
    // not stay a zombie.
    if (m_pid > 0 && !m_ended)
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
    }
    if (m_pXDisplay != nullptr)
    {
        XCloseDisplay(AsX(m_pXDisplay));
    }
    // The stderr file lives until destruction, so Stderr still works after the game has exited.
    if (!m_stderrPath.empty())
    {
        std::remove(m_stderrPath.c_str());
    }
}

void GameProcess::SetEnvironment(const std::string& p_name, const std::string& p_value)
{
    // Entries are applied in order after SDL_AUDIODRIVER, so an entry of that name overrides the
    // dummy driver, and a later duplicate overrides an earlier one.
    m_environment.emplace_back(p_name, p_value);
}

void GameProcess::SetFileSizeLimit(unsigned long p_bytes)
{
    m_fileSizeLimit = p_bytes;
}

bool GameProcess::Start(bool p_withDisplay)
{
    TestDisplay::Require();
    DisplayServerKeeper::Hold();
    // mkstemp replaces the XXXXXX in the array in place and returns an open descriptor to the new
    // file.
    char path[] = "/tmp/zephrane-smoke-XXXXXX";
    int errorFile = mkstemp(path);
    if (errorFile < 0)
    {
        return false;
    }
    m_stderrPath = path;

    // On a failed fork m_pid stays negative, so Reap reports false and the destructor kills
    // nothing.
    m_pid = fork();
    if (m_pid < 0)
    {
        close(errorFile);
        return false;
    }
    if (m_pid == 0)
    {
        // The child's stderr becomes the temporary file. Its exit codes 126 (folder not entered),
        // 125 (limit not set) and 127 (exec failed) reach WaitForExit like any other exit code.
        dup2(errorFile, STDERR_FILENO);
        close(errorFile);
        if (chdir(m_folder.c_str()) != 0)
        {
            // _exit keeps the child from running the test program's exit handlers or flushing its
            // copied stdio buffers.
            _exit(126);
        }
        // An ignored signal stays ignored across exec: the game must not
        // inherit what the tests ignore.
        signal(SIGXFSZ, SIG_DFL);
        if (m_fileSizeLimit > 0)
        {
            rlimit limit = {};
            // getrlimit keeps the hard limit as it is and only the soft limit changes, so
            // setrlimit fails when p_bytes exceeds the hard limit.
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = m_fileSizeLimit;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            {
                _exit(125);
            }
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& [name, value] : m_environment)
        {
            setenv(name.c_str(), value.c_str(), 1);
        }
        if (!p_withDisplay)
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        // Runs the program with only its own path as argv[0]; execl returns only on failure.
        execl(m_program.c_str(), m_program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent's copy is closed; the child keeps the file open as its stderr.
    close(errorFile);

    // The connection is opened after the fork so the child does not inherit it, and it is reused
    // by later Starts. The error handler applies to the whole test process.
    if (p_withDisplay && m_pXDisplay == nullptr)
    {
        XSetErrorHandler(IgnoreXError);
        m_pXDisplay = XOpenDisplay(nullptr);
    }
    return true;
}

bool GameProcess::WaitForWindow(int p_polls)
{
    for (int i = 0; i < p_polls; ++i)
    {
        // Reaping first keeps a game that died from holding the loop for all p_polls.
        if (Reap())
        {
            return false;
        }
        if (FindWindow() != 0)
        {
            return true;
        }
        Pause();
    }
    return false;
}

bool GameProcess::RequestClose(const char* p_windowTitle)
{
    // Without a title the main window is used; if it is not found, CloseWindow receives 0 and
    // returns false.
    return CloseWindow(FindWindow(p_windowTitle));
}

bool GameProcess::CloseWindow(unsigned long p_window)
{
    ::Display* display = AsX(m_pXDisplay);
    if (display == nullptr || p_window == 0)
    {
        return false;
    }
    // Builds the ClientMessage a window manager sends: type WM_PROTOCOLS, format 32 because the
    // data are longs, and the WM_DELETE_WINDOW atom as the first long. XSync waits until the
    // server has taken it.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = p_window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, p_window, False, NoEventMask, &event);
    XSync(display, False);
    return true;
}

bool GameProcess::PressKey(unsigned long p_keySymbol)
{
    ::Display* display = AsX(m_pXDisplay);
    Window window = FindWindow();
    if (display == nullptr || window == 0)
    {
        return false;
    }
    // Press and release go straight to the window by XSendEvent, which marks them as sent events,
    // unlike the XTEST input Key produces.
    for (int type : {KeyPress, KeyRelease})
    {
        XEvent event = {};
        event.xkey.type = type;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.time = CurrentTime;
        event.xkey.same_screen = True;
        event.xkey.keycode = XKeysymToKeycode(display, p_keySymbol);
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XSync(display, False);
    return true;
}

bool GameProcess::WaitForNoWindow(const char* p_windowTitle, int p_polls)
{
    for (int i = 0; i < p_polls; ++i)
    {
        // Does not reap the child. With no connection, FindWindow returns 0, so this returns true
        // at once.
        if (FindWindow(p_windowTitle) == 0)
        {
            return true;
        }
        Pause();
    }
    return false;
}

unsigned long GameProcess::WaitForDialog(const char* p_caption, int p_polls)
{
    ::Display* display = AsX(m_pXDisplay);
    // Gives up early, returning 0, when there is no connection or the child has ended.
    for (int i = 0; i < p_polls && display != nullptr && !Reap(); ++i)
    {
        Window found = FindIn(display, DefaultRootWindow(display), p_caption, Kind::DIALOG);
        if (found != 0)
        {
            return found;
        }
        Pause();
    }
    return 0;
}

void GameProcess::Terminate()
{
    if (m_pid > 0 && !m_ended)
    {
        // Only sends the signal; WaitForExit or HasEnded reaps the child.
        kill(m_pid, SIGTERM);
    }
}

int GameProcess::WaitForExit(int p_polls)
{
    // Polls until the child is reaped. A game still running after p_polls is killed and reaped,
    // and the result is -1. A game ended by a signal also gives -1, because WIFEXITED is false.
    for (int i = 0; i < p_polls && !Reap(); ++i)
    {
        Pause();
    }
    if (!m_ended)
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
        m_ended = true;
        return -1;
    }
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

pid_t GameProcess::Id() const
{
    return m_pid;
}

bool GameProcess::HasEnded()
{
    return Reap();
}

std::string GameProcess::Stderr() const
{
    // Reads the whole file on each call, so it holds everything written so far, even while the
    // game runs.
    std::ifstream file(m_stderrPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool GameProcess::ReadScreenPixel(int p_x, int p_y, uint8_t p_rgb[3])
{
    ::Display* display = AsX(m_pXDisplay);
    if (display == nullptr)
    {
        return false;
    }
    // A 1x1 grab of the root window covers whatever is on screen there, the game's window
    // included.
    XImage* image = XGetImage(display, DefaultRootWindow(display), p_x, p_y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
    {
        return false;
    }
    // Channels can only be split with masks, and __builtin_ctzl of 0 is undefined, so a visual
    // without masks is refused.
    if (image->red_mask == 0 || image->green_mask == 0 || image->blue_mask == 0)
    {
        XDestroyImage(image);
        return false;
    }
    unsigned long pixel = XGetPixel(image, 0, 0);
    // Each channel is masked and then shifted down by its mask's lowest set bit: with red_mask
    // 0xFF0000 and pixel 0x336699, red comes out as 0x33.
    p_rgb[0] = static_cast<uint8_t>((pixel & image->red_mask) >> __builtin_ctzl(image->red_mask));
    p_rgb[1] = static_cast<uint8_t>((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask));
    p_rgb[2] = static_cast<uint8_t>((pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
    XDestroyImage(image);
    return true;
}

bool GameProcess::Reap()
{
    if (m_ended)
    {
        return true;
    }
    if (m_pid <= 0)
    {
        return false;
    }
    // WNOHANG returns 0 while the child runs. Once it has been reaped, m_ended latches so that no
    // later call waits on the same pid again.
    if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
    {
        m_ended = true;
    }
    return m_ended;
}

unsigned long GameProcess::FindWindow(const char* p_windowTitle)
{
    ::Display* display = AsX(m_pXDisplay);
    if (display == nullptr)
    {
        return 0;
    }
    // The program's own window is its main window; a title asked for by name
    // may be any of its windows (a log or message dialog).
    if (p_windowTitle != nullptr)
        return FindIn(display, DefaultRootWindow(display), p_windowTitle, Kind::ANY);
    return FindIn(display, DefaultRootWindow(display), m_windowTitle.c_str(), Kind::MAIN);
}

void GameProcess::SetFolder(const std::string& p_folder)
{
    m_folder = p_folder;
}

bool GameProcess::Focus()
{
    ::Display* display = AsX(m_pXDisplay);
    Window window = FindWindow();
    if (display == nullptr || window == 0)
        return false;
    // RevertToParent passes the focus to the parent if the window goes away.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    return true;
}

void GameProcess::Key(unsigned long p_keySym)
{
    ::Display* display = AsX(m_pXDisplay);
    if (display == nullptr)
        return;
    // XTEST events act as if they came from the real keyboard and go to the focused window, hence
    // Focus first. Two pauses hold each key for 100 ms and leave 100 ms before the next.
    const KeyCode code = XKeysymToKeycode(display, p_keySym);
    // The game reads the keys' state once a frame: each key is held, and
    // let go, for a few frames even of a slow build, so keys keep their order.
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XSync(display, False);
    Pause();
    Pause();
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    Pause();
    Pause();
}

void GameProcess::Type(const char* p_text)
{
    ::Display* display = AsX(m_pXDisplay);
    if (display == nullptr)
        return;
    // Each character's one-character string is looked up as a key symbol name, as letters and
    // digits are named.
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    for (const char* c = p_text; *c != '\0'; ++c)
    {
        char name[2] = {*c, '\0'};
        // Capitals are the shifted letter keys.
        const bool upper = *c >= 'A' && *c <= 'Z';
        if (upper)
        {
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
            XSync(display, False);
        }
        // A capital's key symbol maps to the same key as its small letter; the shift held around
        // it makes it a capital.
        Key(XStringToKeysym(name));
        if (upper)
        {
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
            XSync(display, False);
        }
    }
}

void GameProcess::MoveBy(int p_dx, int p_dy)
{
    ::Display* display = AsX(m_pXDisplay);
    if (display == nullptr)
        return;
    // Relative motion from wherever the pointer is; one poll's pause follows so the game sees each
    // step.
    XTestFakeRelativeMotionEvent(display, p_dx, p_dy, CurrentTime);
    XSync(display, False);
    Pause();
}

void GameProcess::LeftButton(bool p_down)
{
    ::Display* display = AsX(m_pXDisplay);
    if (display == nullptr)
        return;
    // Button 1 is the left button.
    XTestFakeButtonEvent(display, 1, p_down ? True : False, CurrentTime);
    XSync(display, False);
    Pause();
}

bool GameProcess::ScreenShowsSomething()
{
    // Samples an 8 by 8 grid, x from 64 to 960 and y from 48 to 720. A point counts when its
    // channels sum to over 30: (10,10,10) does not count, (11,10,10) does.
    for (int y = 48; y < 768; y += 96)
    {
        for (int x = 64; x < 1024; x += 128)
        {
            uint8_t rgb[3] = {0, 0, 0};
            if (ReadScreenPixel(x, y, rgb) && rgb[0] + rgb[1] + rgb[2] > 30)
                return true;
        }
    }
    return false;
}

bool GameProcess::BitmapPixel(const std::string& p_file, int p_x, int p_y, uint8_t p_rgb[3])
{
    Bitmap bitmap;
    if (!bitmap.Load(p_file.c_str()))
        return false;
    // Rows are stored bottom-up with 4 bytes per pixel in blue, green, red order. For a 1024x768
    // bitmap, (150, 30) starts at byte 4 × ((767 − 30) × 1024 + 150) = 3019352.
    const size_t i = 4 * (static_cast<size_t>(bitmap.GetHeight() - 1 - p_y) * bitmap.GetWidth() + p_x);
    p_rgb[0] = bitmap.GetPixels()[i + 2];
    p_rgb[1] = bitmap.GetPixels()[i + 1];
    p_rgb[2] = bitmap.GetPixels()[i];
    return true;
}
