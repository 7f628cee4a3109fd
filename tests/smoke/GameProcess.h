#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The real game program run as a child process for smoke tests: started in the
// generated data folder with silent audio, found on the X display by its
// window title, closed the way a window manager closes a window, and waited
// for by polling (a bounded number of short waits, never a timed assertion).
class GameProcess
{
public:
    // Pause between two polls, and how many polls make the usual bound.
    static constexpr int POLL_MILLISECONDS = 50;
    static constexpr int POLLS = 600;

    // Lifetime: the game, or another program of the project with the title of its window.
    GameProcess();
    GameProcess(const char* p_program, const char* p_windowTitle);
    // Kills a game that is still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Running
    // An environment variable the game gets on top of the usual ones (set
    // before Start).
    void SetEnvironment(const std::string& p_name, const std::string& p_value);
    // Starts the game under a limit on the size of every file it writes, as
    // `ulimit -f` sets it (set before Start).
    void SetFileSizeLimit(unsigned long p_bytes);
    // Starts the game; p_withDisplay false takes DISPLAY (and Wayland's) away.
    // The game starts with the signals' default actions, whatever the test
    // program ignores.
    bool Start(bool p_withDisplay);
    // The folder the game starts in, from the next Start (the generated data
    // folder unless set).
    void SetFolder(const std::string& p_folder);
    // Polls until the game's window is mapped; false when the game ended
    // first or no window came within p_polls.
    bool WaitForWindow(int p_polls);
    // Sends the window's close request (WM_DELETE_WINDOW); false without one.
    // p_windowTitle names another window of the program (a dialog).
    bool RequestClose(const char* p_windowTitle = nullptr);
    // Polls until no window of that title is shown; false when one still is after p_polls.
    bool WaitForNoWindow(const char* p_windowTitle, int p_polls);
    // SIGTERM, which the game takes as a request to quit.
    void Terminate();
    // A key pressed and let go on the game's window (an X key symbol, XK_...).
    bool PressKey(unsigned long p_keySymbol);

    // Message boxes
    // Polls until a dialog window captioned p_caption is mapped; 0 when none
    // came within p_polls.
    unsigned long WaitForDialog(const char* p_caption, int p_polls);
    // Sends a window's close request, as the window manager does.
    bool CloseWindow(unsigned long p_window);
    // The exit code; -1 when the game did not end within p_polls (it is
    // killed then) or did not exit normally.
    int WaitForExit(int p_polls);
    // Whether the game has ended by now; never waits, never kills.
    bool HasEnded();
    // The running program's process id (its /proc entry); -1 before Start.
    pid_t Id() const;

    // What the game said
    std::string Stderr() const;

    // The screen
    // The colour of the screen's pixel at (p_x, p_y), 0 to 255 per channel.
    bool ReadScreenPixel(int p_x, int p_y, uint8_t p_rgb[3]);
    // Whether points spread over the screen are not all black: a full-screen
    // picture such as a logo shows.
    bool ScreenShowsSomething();
    // The colour of a bitmap file's pixel at (p_x, p_y), top row 0.
    static bool BitmapPixel(const std::string& p_file, int p_x, int p_y, uint8_t p_rgb[3]);

    // Input injected at the X server, as the devices would send it; the
    // game's window takes the keyboard first (there is no window manager to
    // give it).
    bool Focus();
    // A key (an X key symbol) pressed and released.
    void Key(unsigned long p_keySym);
    // Each character typed, as the keys that make it.
    void Type(const char* p_text);
    // The pointer moved by whole pixels, and the left button.
    void MoveBy(int p_dx, int p_dy);
    void LeftButton(bool p_down);

private:
    // True once the child has been reaped; stores its status.
    bool Reap();
    unsigned long FindWindow(const char* p_windowTitle = nullptr);

    std::string m_program;
    std::string m_windowTitle;
    std::string m_folder;
    pid_t m_pid;
    bool m_ended;
    int m_status;
    std::string m_stderrPath;
    std::vector<std::pair<std::string, std::string>> m_environment;
    unsigned long m_fileSizeLimit;
    void* m_pXDisplay;
};
